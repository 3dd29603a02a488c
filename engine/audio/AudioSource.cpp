#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelmora {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Settings live here as well as on the voice: a builder sets them before the engine is reachable.

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    clip = std::move(newClip);
    if (voice) voice->SetClip(clip);
}

void AudioSource::SetLoop(bool loop) {
    isLooping = loop;
    if (voice) voice->SetLoop(loop);
}

void AudioSource::SetVolume(float newVolume) {
    // Not a number counts as silence, like any other value below the range.
    volume = newVolume > 0.0f ? std::min(newVolume, 1.0f) : 0.0f;
    if (voice) voice->SetVolume(volume);
}

void AudioSource::SetMute(bool muted) {
    isMuted = muted;
    if (voice) voice->SetMuted(muted);
}

void AudioSource::Play() {
    if (AudioVoice* playing = Voice()) playing->Play();
}

void AudioSource::Stop() {
    if (voice) voice->Stop();
}

bool AudioSource::IsPlaying() const { return voice && voice->IsPlaying(); }

AudioVoice* AudioSource::Voice() {
    if (voice) return voice.get();
    AudioSystem* system = GetEngine().GetSystem<AudioSystem>();
    if (!system) {
        if (!hasReportedNoSystem) {
            Log::Error("AudioSource on " + GetSceneObject().Path() + ": the engine has no AudioSystem; nothing plays");
            hasReportedNoSystem = true;
        }
        return nullptr;
    }
    voice = system->Device().CreateVoice();
    voice->SetClip(clip);
    voice->SetLoop(isLooping);
    voice->SetVolume(volume);
    voice->SetMuted(isMuted);
    return voice.get();
}

}  // namespace pelmora
