#pragma once
// Owns the audio device for the engine and moves its game-time clock at the start of every frame,
// so a silent device reports a clip as playing for exactly its duration.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace pelmora {

class AudioSystem : public EngineSystem {
public:
    // A null device is replaced by a silent one (logged), so sources always have a voice.
    explicit AudioSystem(std::unique_ptr<AudioDevice> audioDevice);

    void BeginFrame(Engine& engine) override;

    AudioDevice& Device() const { return *device; }

private:
    std::unique_ptr<AudioDevice> device;
};

}  // namespace pelmora
