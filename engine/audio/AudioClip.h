#pragma once
// A sound (WAV or OGG) for the mixer, with its name and length. Once a mixer plays sound, a file
// decodes on the background queue from the moment it is loaded, so loading the game's sounds does
// not hold up its first frame; the first use of the samples waits for them. While sound is silent
// a file is not decoded at all: its length comes from its headers, and only a use of the samples
// decodes it.

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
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

    // From now on files decode as they load: a mixer that plays them was opened.
    static void DecodeAheadFromNowOn();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    // The length from the file's headers where they tell it; otherwise it waits for the
    // decoding, as the chunk does. nullptr and zero when the decoding failed.
    double DurationSeconds() const { return knownSeconds ? *knownSeconds : Decoded().durationSeconds; }
    Mix_Chunk* Chunk() const { return Decoded().chunk; }
    // Whether the samples are there, so that a use of them would not wait; starts their
    // decoding when nothing did yet.
    bool IsDecoded() const;

private:
    struct Samples {
        Mix_Chunk* chunk = nullptr;
        double durationSeconds = 0.0;
    };

    AudioClip(std::string name, std::shared_ptr<MixerSession> session, std::shared_future<Samples> samples,
              std::optional<double> knownSeconds);
    AudioClip(std::string name, std::string path, std::string encoded, std::optional<double> knownSeconds);
    // Starts the decoding when nothing started it yet, then waits for it.
    const Samples& Decoded() const;
    void StartDecoding() const;

    std::string name;
    std::optional<double> knownSeconds;
    // Until the decoding starts: the file's path (for its messages) and bytes.
    mutable std::mutex decodingMutex;
    mutable std::string path;
    mutable std::string encoded;
    mutable std::shared_ptr<MixerSession> session;
    mutable std::shared_future<Samples> samples;
};

}  // namespace pelmora
