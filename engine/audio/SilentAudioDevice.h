#pragma once
// Plays nothing, but keeps the state sound would have on game time: a clip plays for exactly
// its duration of Advance()d seconds, and every Play is logged so tests can ask what was heard.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace pelmora {

struct PlayedClip {
    std::string clipName;
    // Game time of the Play, from the device's start.
    double atSeconds = 0.0;
    bool muted = false;
    float volume = 1.0f;
};

class SilentAudioDevice : public AudioDevice {
public:
    SilentAudioDevice();

    std::unique_ptr<AudioVoice> CreateVoice() override;
    void Advance(double seconds) override;

    const std::vector<PlayedClip>& PlayedClips() const;
    void ClearPlayedClips();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace pelmora
