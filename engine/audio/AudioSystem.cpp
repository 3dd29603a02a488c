/*
 * Holds a device from construction on, so Device() can return a reference without a check, and
 * passes it each frame's delta time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelmora {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> audioDevice) : device(std::move(audioDevice)) {
    if (!device) {
        Log::Warning("AudioSystem: no audio device given; sound stays silent");
        device = std::make_unique<SilentAudioDevice>();
    }
}

void AudioSystem::BeginFrame(Engine& engine) { device->Advance(engine.DeltaTime()); }

}  // namespace pelmora
