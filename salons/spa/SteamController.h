#pragma once
// The steam tool: while held it puffs steam from its tip, and every pimple the steam reaches
// shows its steamed picture. It keeps the eyes from blinking without counting as a hold, so its
// put-down lets blinking go again whatever else is held.

#include "engine/core/Component.h"

namespace pelmora {

class ParticleSystem;

class SteamController : public Component {
public:
    ParticleSystem* steamParticle = nullptr;
    bool isWorking = false;
    // The pimple layer (the spa controller's dirtTarget).
    SceneObject* pimplesTarget = nullptr;
    SceneObject* toolTip = nullptr;

    void Update() override;

    void StartSteam();
    void StopSteam();

    PELMORA_MESSAGES(SteamController, Component,
                     {"StartSteam", &SteamController::StartSteam},
                     {"StopSteam", &SteamController::StopSteam})
};

}  // namespace pelmora
