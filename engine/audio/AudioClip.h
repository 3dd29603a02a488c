#pragma once
// A decoded sound (WAV or OGG), ready for the mixer, with its name and length.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace pelmora {

class MixerSession;

class AudioClip {
public:
    // Named after the file without folder or extension ("camera" for Sounds/camera.ogg);
    // nullptr (logged) when the file is missing or not a sound. While a clip of a path lives,
    // loading that path again hands back the same clip instead of decoding the file again.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // 16-bit samples, channels interleaved; nullptr (logged) for an impossible format.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int channelCount, int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    double DurationSeconds() const { return durationSeconds; }
    Mix_Chunk* Chunk() const { return chunk; }

private:
    AudioClip(std::string name, std::shared_ptr<MixerSession> session, Mix_Chunk* chunk, double durationSeconds);

    std::string name;
    std::shared_ptr<MixerSession> session;
    Mix_Chunk* chunk = nullptr;
    double durationSeconds = 0.0;
};

}  // namespace pelmora
