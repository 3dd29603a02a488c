/*
 * Simulates playback with a clock instead of sound. The device and its voices share one State with
 * the clock, the play log and the list of living voices. Advance moves the clock, then each listed
 * voice, which ends or wraps its clip.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

// Frame times summed in floating point miss a clip's end by a rounding error at most.
constexpr double endTolerance = 1e-9;

class SilentVoice;

}  // namespace

struct SilentAudioDevice::State {
    double now = 0.0;
    std::deque<PlayedClip> played;
    // Not owned: a voice adds itself when constructed and erases itself when destroyed, so no
    // pointer here dangles.
    std::vector<SilentVoice*> voices;
};

namespace {

class SilentVoice final : public AudioVoice {
public:
    explicit SilentVoice(std::shared_ptr<SilentAudioDevice::State> deviceState) : state(std::move(deviceState)) {
        state->voices.push_back(this);
    }
    ~SilentVoice() override { std::erase(state->voices, this); }

    void Play() override {
        Stop();
        if (!Clip()) return;
        if (state->played.size() == SilentAudioDevice::maximumPlayedClips) state->played.pop_front();
        state->played.push_back({Clip()->Name(), state->now, IsMuted(), Volume()});
        elapsed = 0.0;
        // A clip of no length is over as soon as it starts, looping or not.
        isPlaying = Clip()->DurationSeconds() > endTolerance;
    }
    void Stop() override { isPlaying = false; }
    bool IsPlaying() const override { return isPlaying; }

    void Advance(double seconds) {
        if (!isPlaying) return;
        const double duration = Clip()->DurationSeconds();
        elapsed += seconds;
        if (IsLooping()) {
            // Keeps the overshoot: a 2 s clip at 1.9 s, advanced by 0.3 s, goes on at 0.2 s. The
            // divisor is above zero because Play leaves isPlaying false for a clip of no length.
            elapsed = std::fmod(elapsed, duration);
        } else if (elapsed >= duration - endTolerance) {
            isPlaying = false;
        }
    }

private:
    std::shared_ptr<SilentAudioDevice::State> state;
    double elapsed = 0.0;
    bool isPlaying = false;
};

}  // namespace

SilentAudioDevice::SilentAudioDevice() : state(std::make_shared<State>()) {}

std::unique_ptr<AudioVoice> SilentAudioDevice::CreateVoice() { return std::make_unique<SilentVoice>(state); }

void SilentAudioDevice::Advance(double seconds) {
    // Zero and negative steps are dropped, so the clock never runs backwards.
    if (seconds <= 0.0) return;
    state->now += seconds;
    for (SilentVoice* voice : state->voices) voice->Advance(seconds);
}

const std::deque<PlayedClip>& SilentAudioDevice::PlayedClips() const { return state->played; }

void SilentAudioDevice::ClearPlayedClips() { state->played.clear(); }

}  // namespace pelmora
