/*
 * Stores a voice's settings and tells the derived class through virtual calls.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>

namespace pelmora {

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> newClip) {
    // Stops first, because releasing the old clip may free its samples.
    Stop();
    clip = std::move(newClip);
}

void AudioVoice::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    OnLoudnessChanged();
}

void AudioVoice::SetMuted(bool muted) {
    isMuted = muted;
    OnLoudnessChanged();
}

}  // namespace pelmora
