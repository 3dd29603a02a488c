#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <array>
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

// The Ogg checksum: CRC-32 with the polynomial 0x04c11db7, most significant bit first, from 0.
std::uint32_t OggChecksum(std::string_view bytes, std::size_t checksumAt) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index << 24;
            for (int bit = 0; bit < 8; ++bit) value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
            entries[index] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The page's own checksum field counts as zeros.
        const auto byte = at >= checksumAt && at < checksumAt + 4 ? 0u : static_cast<unsigned char>(bytes[at]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

std::optional<std::string> OggDamage(std::string_view file) {
    constexpr unsigned char endOfStream = 0x04;
    std::size_t at = 0;
    bool hasEnded = false;
    while (at < file.size()) {
        const std::string where = " at byte " + std::to_string(at);
        if (!HasTag(file, at, "OggS") || at + oggPageHeaderBytes > file.size()) return "no Ogg page" + where;
        const std::size_t segments = static_cast<unsigned char>(file[at + 26]);
        if (at + oggPageHeaderBytes + segments > file.size()) return "cut short inside the page" + where;
        std::size_t body = 0;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            body += static_cast<unsigned char>(file[at + oggPageHeaderBytes + segment]);
        }
        const std::size_t pageBytes = oggPageHeaderBytes + segments + body;
        if (pageBytes > file.size() - at) return "cut short inside the page" + where;
        const std::string_view page = file.substr(at, pageBytes);
        if (OggChecksum(page, 22) != LittleEndian(page, 22, 4)) return "the page" + where + " fails its checksum";
        hasEnded = (static_cast<unsigned char>(file[at + 5]) & endOfStream) != 0;
        at += pageBytes;
    }
    if (!hasEnded) return "cut short: its last page does not end the stream";
    return std::nullopt;
}

std::optional<std::string> WaveDamage(std::string_view file) {
    for (std::size_t chunk = 12; chunk + 8 <= file.size();) {
        const std::uint64_t size = LittleEndian(file, chunk + 4, 4);
        if (HasTag(file, chunk, "data") && size > file.size() - chunk - 8) {
            return "cut short: its samples end " + std::to_string(size - (file.size() - chunk - 8)) +
                   " bytes before their chunk says";
        }
        chunk += 8 + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SoundFileDamage(std::string_view file) {
    if (HasTag(file, 0, "OggS")) return OggDamage(file);
    if (HasTag(file, 0, "RIFF") && HasTag(file, 8, "WAVE")) return WaveDamage(file);
    return std::nullopt;
}

std::optional<double> SoundLengthSeconds(std::string_view file) {
    if (const std::optional<double> seconds = OggVorbisSeconds(file)) return seconds;
    return WaveSeconds(file);
}

}  // namespace pelmora
