#pragma once
// A sound on a scene object: a clip with loop, volume and mute, played from the start or stopped.
// It plays through the engine's AudioSystem; without one it plays nothing and says so once in the
// log. A source stops when its object is deactivated or it is disabled.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace pelmora {

class AudioSource : public Component {
public:
    // Plays as soon as the source starts (a background loop).
    bool playOnAwake = false;

    void Start() override;
    void OnDisable() override;

    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // Applies from the next Play.
    void SetLoop(bool loop);
    bool IsLooping() const { return isLooping; }
    // Clamped to 0..1; heard at once.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    // A muted source goes on playing, unheard.
    void SetMute(bool muted);
    bool IsMuted() const { return isMuted; }

    // From the start, also when already playing; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    AudioVoice* Voice();

    std::shared_ptr<const AudioClip> clip;
    bool isLooping = false;
    float volume = 1.0f;
    bool isMuted = false;
    std::unique_ptr<AudioVoice> voice;
    bool hasReportedNoSystem = false;
};

}  // namespace pelmora
