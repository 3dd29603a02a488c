/*
 * Three things run side by side from Start: Update turns the object, Blink toggles the light, and
 * SpawnMarkers loops as a coroutine.
 */
#include "examples/EngineDemoPulse.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"

namespace pelmora {

void EngineDemoPulse::Start() {
    Invoke(&EngineDemoPulse::Blink, 0.5f);
    StartSequence(SpawnMarkers());
}

void EngineDemoPulse::Update() { GetTransform().Rotate(degreesPerSecond * Time::DeltaTime()); }

void EngineDemoPulse::Blink() {
    if (light) light->SetActive(!light->ActiveSelf());
    // An Invoke covers one call, so Blink has to book the next one itself.
    Invoke(&EngineDemoPulse::Blink, 0.5f);
}

void EngineDemoPulse::OnPulse(int count) {
    pulses = count;
    Log::Info("EngineDemo pulse " + std::to_string(count));
}

Sequence EngineDemoPulse::SpawnMarkers() {
    const SceneTemplate marker = [](Scene& scene, SceneObject* parent) -> SceneObject& {
        return scene.CreateObject("Marker", parent);
    };
    // The loop has no end of its own. Each marker lasts until the end of the frame that spawned
    // it.
    for (int round = 1;; ++round) {
        co_await WaitSeconds(0.25f);
        SceneObject& spawned = GetSceneObject().GetScene().Instantiate(marker, &GetSceneObject());
        ++markersSpawned;
        co_await EndOfFrame();
        GetEngine().Destroy(spawned);
        // The name must match the entry in PELMORA_MESSAGES; round arrives as count.
        SendMessage(GetSceneObject(), "OnPulse", round);
    }
}

}  // namespace pelmora
