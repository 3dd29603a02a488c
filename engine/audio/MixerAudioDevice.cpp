#include "engine/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerSession.h"
#include "engine/core/Log.h"
#include "engine/core/Portability.h"

namespace pelmora {
namespace {
class MixerVoice;
}  // namespace

// A channel that finished is free for the next Play of any voice, so each channel records
// which voice started it last; a voice owns its channel only while that record is its own.
struct MixerAudioDevice::Channels {
    std::shared_ptr<MixerSession> session;
    std::vector<std::uint64_t> owners;
    std::uint64_t nextVoice = 1;
    // Voices asked to play a clip still decoding; they start from Advance once it is decoded.
    std::vector<MixerVoice*> waiting;
};

namespace {

constexpr int initialChannelCount = 16;

class MixerVoice final : public AudioVoice {
public:
    explicit MixerVoice(std::shared_ptr<MixerAudioDevice::Channels> deviceChannels)
        : channels(std::move(deviceChannels)), voice(channels->nextVoice++) {}
    ~MixerVoice() override { Stop(); }

    void Play() override {
        Stop();
        if (!Clip()) return;
        // Where the main loop may not wait, a sound asked for while still decoding starts late.
        if (!portable::mainLoopMayBlock && !Clip()->IsDecoded()) {
            channels->waiting.push_back(this);
            return;
        }
        Mix_Chunk* chunk = Clip()->Chunk();
        // A clip whose file did not decode was logged then; it plays nothing.
        if (!chunk) return;
        const int loops = IsLooping() ? -1 : 0;
        int started = Mix_PlayChannel(-1, chunk, loops);
        if (started < 0) {
            // Every channel is busy: add more rather than cut a playing sound.
            Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1) * 2, initialChannelCount));
            started = Mix_PlayChannel(-1, chunk, loops);
        }
        if (started < 0) {
            Log::Error("cannot play sound " + Clip()->Name() + ": " + Mix_GetError());
            return;
        }
        if (channels->owners.size() <= static_cast<std::size_t>(started)) {
            channels->owners.resize(static_cast<std::size_t>(started) + 1, 0);
        }
        channels->owners[static_cast<std::size_t>(started)] = voice;
        channel = started;
        OnLoudnessChanged();
    }

    void Stop() override {
        std::erase(channels->waiting, this);
        if (OwnsChannel()) Mix_HaltChannel(channel);
        channel = -1;
    }

    bool IsPlaying() const override {
        return IsWaiting() || (OwnsChannel() && Mix_Playing(channel) != 0);
    }

    bool IsWaiting() const { return std::find(channels->waiting.begin(), channels->waiting.end(), this) != channels->waiting.end(); }

protected:
    void OnLoudnessChanged() override {
        if (OwnsChannel()) Mix_Volume(channel, static_cast<int>(std::lround(HeardVolume() * MIX_MAX_VOLUME)));
    }

private:
    bool OwnsChannel() const {
        return channel >= 0 && static_cast<std::size_t>(channel) < channels->owners.size() &&
               channels->owners[static_cast<std::size_t>(channel)] == voice;
    }

    std::shared_ptr<MixerAudioDevice::Channels> channels;
    std::uint64_t voice = 0;
    int channel = -1;
};

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Create() {
    auto session = MixerSession::Acquire();
    if (!session) return nullptr;
    AudioClip::DecodeAheadFromNowOn();
    if (Mix_AllocateChannels(-1) < initialChannelCount) Mix_AllocateChannels(initialChannelCount);
    auto channels = std::make_shared<Channels>();
    channels->session = std::move(session);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(std::move(channels)));
}

MixerAudioDevice::MixerAudioDevice(std::shared_ptr<Channels> deviceChannels) : channels(std::move(deviceChannels)) {}

std::unique_ptr<AudioVoice> MixerAudioDevice::CreateVoice() { return std::make_unique<MixerVoice>(channels); }

void MixerAudioDevice::Advance(double) {
    if (channels->waiting.empty()) return;
    std::vector<MixerVoice*> ready;
    for (MixerVoice* voice : channels->waiting) {
        if (voice->Clip()->IsDecoded()) ready.push_back(voice);
    }
    // Play takes each off the waiting list first.
    for (MixerVoice* voice : ready) voice->Play();
}

}  // namespace pelmora
