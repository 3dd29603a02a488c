#include "engine/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerSession.h"
#include "engine/core/Log.h"

namespace pelmora {

// A channel that finished is free for the next Play of any voice, so each channel records
// which voice started it last; a voice owns its channel only while that record is its own.
struct MixerAudioDevice::Channels {
    std::shared_ptr<MixerSession> session;
    std::vector<std::uint64_t> owners;
    std::uint64_t nextVoice = 1;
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
        if (OwnsChannel()) Mix_HaltChannel(channel);
        channel = -1;
    }

    bool IsPlaying() const override { return OwnsChannel() && Mix_Playing(channel) != 0; }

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

}  // namespace pelmora
