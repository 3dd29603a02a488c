#pragma once
// A decoded sound (WAV or OGG), ready for the mixer, with its name and length. A file decodes on
// a thread of its own from the moment it is loaded, so loading the game's sounds does not hold up
// its first frame; the first use of the samples waits for them.

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace pelmora {

class MixerSession;

class AudioClip {
public:
    // The longest voice is a few seconds of OGG; a file this size is a mistake, not a sound.
    static constexpr std::uintmax_t MaximumFileBytes = 64 * 1024 * 1024;

    // Named after the file without folder or extension ("camera" for Sounds/camera.ogg);
    // nullptr (logged) when the file is missing. A file that is not a sound is logged when its
    // decoding fails, and its clip plays nothing, zero seconds long. While a clip of a path lives,
    // loading that path again hands back the same clip instead of decoding the file again.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // 16-bit samples, channels interleaved; nullptr (logged) for an impossible format.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int channelCount, int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    // Both wait for the decoding; nullptr and zero when it failed.
    double DurationSeconds() const { return Decoded().durationSeconds; }
    Mix_Chunk* Chunk() const { return Decoded().chunk; }

private:
    struct Samples {
        Mix_Chunk* chunk = nullptr;
        double durationSeconds = 0.0;
    };

    AudioClip(std::string name, std::shared_ptr<MixerSession> session, std::shared_future<Samples> samples);
    const Samples& Decoded() const { return samples.get(); }

    std::string name;
    std::shared_ptr<MixerSession> session;
    std::shared_future<Samples> samples;
};

}  // namespace pelmora
