#pragma once
// Sound through SDL2_mixer: each playing voice holds a mixer channel of its own.

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace pelmora {

class MixerSession;

class MixerAudioDevice : public AudioDevice {
public:
    // nullptr (logged) when no mixer can be opened at all.
    static std::unique_ptr<MixerAudioDevice> Create();

    std::unique_ptr<AudioVoice> CreateVoice() override;
    // Starts the voices that waited for their clip's decoding.
    void Advance(double seconds) override;

    struct Channels;

private:
    explicit MixerAudioDevice(std::shared_ptr<Channels> channels);

    std::shared_ptr<Channels> channels;
};

}  // namespace pelmora
