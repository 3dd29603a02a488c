/*
 * Works out how long a clip plays from a few header fields in the file's bytes. SoundLengthSeconds
 * tries the Ogg Vorbis reader first and falls back to the WAV reader, and each gives nullopt as
 * soon as a tag, bound or value does not fit. Both divide an amount by a rate: samples by samples
 * per second, or data bytes by bytes per second.
 */
#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <cstdint>

namespace pelmora {
namespace {

// Does no bounds check: the caller must know that at + count is within the bytes. The highest byte
// goes in first, so 44 AC 00 00 gives 0xAC44, or 44100.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int index = count - 1; index >= 0; --index) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    }
    return value;
}

bool HasTag(std::string_view bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && bytes.substr(at, tag.size()) == tag;
}

constexpr std::size_t oggPageHeaderBytes = 27;

std::optional<double> OggVorbisSeconds(std::string_view file) {
    // The first page carries the identification header: 1, "vorbis", version, channels, rate.
    if (!HasTag(file, 0, "OggS") || file.size() < oggPageHeaderBytes) return std::nullopt;
    const std::size_t packet = oggPageHeaderBytes + static_cast<unsigned char>(file[26]);
    // The 16 bytes reach just past the rate, which follows 1 type byte, 6 letters, 4 version bytes
    // and 1 channel byte.
    if (packet + 16 > file.size() || file[packet] != '\x01' || !HasTag(file, packet + 1, "vorbis")) return std::nullopt;
    const std::uint64_t rate = LittleEndian(file, packet + 12, 4);
    if (rate == 0) return std::nullopt;
    // The last page's granule position counts the samples up to the stream's end.
    for (std::size_t at = file.size() - oggPageHeaderBytes + 1; at-- > 0;) {
        if (!HasTag(file, at, "OggS") || file[at + 4] != '\0') continue;
        const auto samples = static_cast<std::int64_t>(LittleEndian(file, at + 6, 8));
        if (samples < 0) return std::nullopt;
        return static_cast<double>(samples) / static_cast<double>(rate);
    }
    return std::nullopt;
}

std::optional<double> WaveSeconds(std::string_view file) {
    if (!HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) return std::nullopt;
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t chunk = 12; chunk + 8 <= file.size();) {
        const std::uint64_t size = LittleEndian(file, chunk + 4, 4);
        if (HasTag(file, chunk, "fmt ") && chunk + 8 + 16 <= file.size() && size >= 16) {
            // Only plain integer PCM has a fixed rate of bytes.
            if (LittleEndian(file, chunk + 8, 2) != 1) return std::nullopt;
            bytesPerSecond = LittleEndian(file, chunk + 16, 4);
        } else if (HasTag(file, chunk, "data")) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A size that claims more than the file holds counts only the bytes there.
            const std::uint64_t present = std::min<std::uint64_t>(size, file.size() - chunk - 8);
            return static_cast<double>(present) / static_cast<double>(bytesPerSecond);
        }
        // Chunks start on even offsets, so a size of 5 moves on by 8 + 5 + 1 = 14.
        chunk += 8 + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> SoundLengthSeconds(std::string_view file) {
    if (const std::optional<double> seconds = OggVorbisSeconds(file)) return seconds;
    return WaveSeconds(file);
}

}  // namespace pelmora
