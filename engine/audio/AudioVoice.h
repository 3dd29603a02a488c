#pragma once
// One playing sound of an audio device: the settings an audio source component carries, and
// its controls. Volume and mute apply at once; loop applies from the next Play, since a
// playing mixer channel keeps the loop count it started with.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace pelmora {

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> newClip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetLoop(bool loop) { isLooping = loop; }
    bool IsLooping() const { return isLooping; }
    // Clamped to 0..1.
    void SetVolume(float newVolume);
    float Volume() const { return volume; }
    // A muted voice goes on playing, unheard.
    void SetMuted(bool muted);
    bool IsMuted() const { return isMuted; }

    // From the start, also when already playing; nothing without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

protected:
    float HeardVolume() const { return isMuted ? 0.0f : volume; }
    virtual void OnLoudnessChanged() {}

private:
    std::shared_ptr<const AudioClip> clip;
    bool isLooping = false;
    float volume = 1.0f;
    bool isMuted = false;
};

}  // namespace pelmora
