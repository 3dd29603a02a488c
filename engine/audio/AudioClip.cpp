#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/MixerSession.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"
#include "engine/core/WorkQueue.h"
#include "engine/resources/FileReader.h"

namespace pelmora {
namespace {

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A PCM WAV image of the samples, so the mixer converts them like any file.
std::vector<std::uint8_t> WaveImage(std::span<const std::int16_t> interleaved, int channelCount, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channelCount * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    // One byte at a time: a range insert of the literal trips a false overflow warning in g++ 12.
    const auto tag = [&out](const char (&text)[5]) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
    };
    tag("RIFF");
    AppendLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2);  // integer PCM
    AppendLittleEndian(out, static_cast<std::uint32_t>(channelCount), 2);
    AppendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    AppendLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    AppendLittleEndian(out, blockAlign, 2);
    AppendLittleEndian(out, 16, 2);
    tag("data");
    AppendLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : interleaved) AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::atomic<bool> decodesAhead{false};

}  // namespace

void AudioClip::DecodeAheadFromNowOn() { decodesAhead = true; }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Weak entries: a clip is decoded once while anyone holds it, yet the cache never keeps a
    // chunk, or the mixer session under it, alive on its own.
    static std::mutex cacheMutex;
    static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> decodedClips;
    const std::lock_guard lock(cacheMutex);
    if (const auto cached = decodedClips.find(path); cached != decodedClips.end()) {
        if (std::shared_ptr<AudioClip> clip = cached->second.lock()) return clip;
    }
    // Read now, so a missing or unreadable file is reported at once and the decoding never
    // depends on the file still being there.
    FileRead read = FileReader::ReadAll(path, MaximumFileBytes);
    if (read.bytes && read.bytes->empty()) read = {.bytes = std::nullopt, .failure = "the file is empty"};
    // A damaged stream still plays up to the damage, which beats silence; it is said once, here.
    if (read.bytes) {
        if (const std::optional<std::string> damage = SoundFileDamage(*read.bytes)) {
            Log::Warning("sound " + path + " is damaged (" + *damage + "); it may play short or with a click");
        }
    }
    if (!read.bytes) {
        Log::Error("cannot load sound " + path + ": " + read.failure);
        return nullptr;
    }
    const std::optional<double> seconds = SoundLengthSeconds(*read.bytes);
    auto clip = std::shared_ptr<AudioClip>(
        new AudioClip(std::filesystem::path(path).stem().string(), path, std::move(*read.bytes), seconds));
    if (decodesAhead) clip->StartDecoding();
    std::erase_if(decodedClips, [](const auto& entry) { return entry.second.expired(); });
    decodedClips.insert_or_assign(path, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int channelCount, int sampleRate) {
    if (channelCount < 1 || channelCount > 8 || sampleRate <= 0 ||
        interleaved.size() % static_cast<std::size_t>(channelCount) != 0) {
        Log::Error("sound " + name + " has an impossible format: " + std::to_string(channelCount) + " channels, " +
                   std::to_string(sampleRate) + " Hz, " + std::to_string(interleaved.size()) + " samples");
        return nullptr;
    }
    auto session = MixerSession::Acquire();
    if (!session) return nullptr;
    const std::vector<std::uint8_t> image = WaveImage(interleaved, channelCount, sampleRate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
    if (chunk == nullptr) {
        Log::Error("cannot decode sound " + name + ": " + Mix_GetError());
        return nullptr;
    }
    // The exact length of the samples, not of the resampled copy, which may round.
    const double duration =
        static_cast<double>(interleaved.size() / static_cast<std::size_t>(channelCount)) / sampleRate;
    std::promise<Samples> decoded;
    decoded.set_value({chunk, duration});
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(session), decoded.get_future().share(), duration));
}

AudioClip::AudioClip(std::string clipName, std::shared_ptr<MixerSession> mixer, std::shared_future<Samples> decoded,
                     std::optional<double> seconds)
    : name(std::move(clipName)), knownSeconds(seconds), session(std::move(mixer)), samples(std::move(decoded)) {}

AudioClip::AudioClip(std::string clipName, std::string filePath, std::string fileBytes,
                     std::optional<double> seconds)
    : name(std::move(clipName)), knownSeconds(seconds), path(std::move(filePath)), encoded(std::move(fileBytes)) {}

AudioClip::~AudioClip() {
    // A clip never decoded has nothing to free; one decoding is waited for. Mix_FreeChunk halts
    // any channel still playing the chunk first; a null chunk is ignored.
    const std::lock_guard lock(decodingMutex);
    if (samples.valid()) Mix_FreeChunk(samples.get().chunk);
}

const AudioClip::Samples& AudioClip::Decoded() const {
    StartDecoding();
    return samples.get();
}

void AudioClip::StartDecoding() const {
    const std::lock_guard lock(decodingMutex);
    if (samples.valid()) return;
    session = MixerSession::Acquire();
    if (!session) {
        std::promise<Samples> nothing;
        nothing.set_value({});
        samples = nothing.get_future().share();
        return;
    }
    // The session outlives the decoding: the clip holds it, and the clip's future waits for it.
    // One file at a time, on the background queue: the game's first frames need the cores more
    // than the sounds do, and a scene's dozen sounds need no dozen threads.
    auto decoding = std::make_shared<std::promise<Samples>>();
    samples = decoding->get_future().share();
    WorkQueue::Background().Post([decoding, filePath = std::move(path), bytes = std::move(encoded), mixer = session.get()] {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        Samples decoded{};
        if (chunk == nullptr) {
            Log::Error("cannot load sound " + filePath + ": " + Mix_GetError());
        } else {
            decoded = {chunk, mixer->SecondsOf(chunk->alen)};
        }
        decoding->set_value(decoded);
    });
}

bool AudioClip::IsDecoded() const {
    StartDecoding();
    const std::lock_guard lock(decodingMutex);
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace pelmora
