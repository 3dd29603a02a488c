#pragma once
// The demo scene's one script: turns its object every frame, blinks a child by a delayed call
// that schedules itself again, and spawns and removes a marker object in a timed sequence.

#include "engine/core/Component.h"

namespace pelmora {

class EngineDemoPulse : public Component {
public:
    float degreesPerSecond = 90.0f;
    SceneObject* light = nullptr;
    int pulses = 0;
    int markersSpawned = 0;

    void Start() override;
    void Update() override;
    void Blink();
    void OnPulse(int count);

    PELMORA_MESSAGES(EngineDemoPulse, Component, {"OnPulse", &EngineDemoPulse::OnPulse})

private:
    Sequence SpawnMarkers();
};

}  // namespace pelmora
