#pragma once
// PNG saving and reading, for captured pictures and the game's art. The encoder filters rows
// itself and compresses them with libdeflate. The picture writer's defaults, UP at level 7, were
// chosen in bench/png: on the saved picture and the home screen the file is within 1.04 of
// libpng's default output (level 6 came within 1.047, level 5 over 1.05) in about the time
// zlib's level 1 takes over the unfiltered rows; the best filter per row came out 4 % smaller
// again but took twice as long. The reader is ours for 8-bit images (PngDecode.cpp); the
// largest sheet decodes over twice as fast as through SDL2_image (bench/resources).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DurableFile.h"
#include "engine/resources/Texture.h"

namespace pelmora {

inline constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

enum class PngChannels { Rgb, Rgba };
// The values are PNG's filter type numbers.
enum class PngFilter { None = 0, Sub = 1, Up = 2 };

struct PngSettings {
    // Rgb drops alpha, for opaque pictures such as screen captures.
    PngChannels channels = PngChannels::Rgba;
    PngFilter filter = PngFilter::Up;
    // libdeflate's scale, 0 (stored) to 12.
    int compressionLevel = 7;
};

std::vector<std::uint8_t> EncodePng(const Texture& texture, const PngSettings& settings = {});

// Any PNG as RGBA8, bottom row first; nothing (logged) for damaged or oversized data.
std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes);

struct PngDecoding {
    std::optional<Texture> texture;
    std::string failure;  // why there is no texture
};
// DecodePng without its log line, for callers that name the file in their own.
PngDecoding DecodePngQuietly(std::span<const std::uint8_t> bytes);
// libspng's reading of the same file: the path for 16-bit, low-depth and interlaced images,
// and the reference the faster reader is checked against.
PngDecoding DecodePngWithLibspng(std::span<const std::uint8_t> bytes);

// Encodes and writes the picture durably (DurableFile::Replace): the final name never holds a
// partial file, and an existing file of that name is replaced whole.
FileWriteResult WritePngFile(const Texture& texture, const std::string& path, const PngSettings& settings = {});

}  // namespace pelmora
