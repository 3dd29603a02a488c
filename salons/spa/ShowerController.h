#pragma once
// The shower: while held it runs its water jet and rinses the soap layer with its pattern
// (radius 32), with the sound of running water, and the girl does not blink.

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"

namespace pelmora {

class ParticleSystem;

class ShowerController : public Component {
public:
    static constexpr int brushSize = 32;

    ParticleSystem* waterParticle = nullptr;
    bool isWorking = false;
    SceneObject* targetObject = nullptr;
    std::shared_ptr<Texture> showertexture;

    void StartShower();
    void StopShower();

    PELMORA_MESSAGES(ShowerController, Component,
                     {"StartShower", &ShowerController::StartShower},
                     {"StopShower", &ShowerController::StopShower})
};

}  // namespace pelmora
