#pragma once
// Where sound goes: the mixer for a player, or a silent device on game time for headless runs
// and tests. Voices share what they need with their device, so one may outlive it safely.

#include <memory>

#include "engine/audio/AudioVoice.h"

namespace pelmora {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // Game time passed this frame; the mixer plays on real time and ignores it.
    virtual void Advance(double seconds) = 0;
};

}  // namespace pelmora
