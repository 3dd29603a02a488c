#pragma once
// Plays nothing, but keeps the state sound would have on game time: a clip plays for exactly
// its duration of Advance()d seconds, and the latest plays are logged so tests can ask what was
// heard. Only the last maximumPlayedClips are kept: a headless game may run for days.

#include <deque>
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

    // Far more plays than any test looks back on; a few tens of kilobytes.
    static constexpr std::size_t maximumPlayedClips = 512;

    // The latest plays, oldest first.
    const std::deque<PlayedClip>& PlayedClips() const;
    void ClearPlayedClips();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace pelmora
