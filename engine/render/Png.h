#pragma once
// PNG saving and reading for captured pictures. The encoder filters rows itself and
// compresses the image data with libdeflate: at level 1 with the SUB filter it is several
// times faster than the usual defaults for a file barely larger (see bench/render).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace pelmora {

enum class PngChannels { Rgb, Rgba };
enum class PngFilter { None, Sub, Up };

struct PngSettings {
    // Rgb drops alpha, for opaque pictures such as screen captures.
    PngChannels channels = PngChannels::Rgba;
    PngFilter filter = PngFilter::Sub;
    // libdeflate's scale, 0 (stored) to 12.
    int compressionLevel = 1;
};

std::vector<std::uint8_t> EncodePng(const Texture& texture, const PngSettings& settings = {});

// Any PNG as RGBA8, bottom row first; nothing (logged) for damaged or oversized data.
std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes);

struct FileWriteResult {
    bool succeeded = false;
    std::string reason;  // empty on success

    explicit operator bool() const { return succeeded; }
};

// Writes bytes under a temporary name in the same folder, flushes and renames, so the final
// name never holds a partial file. An existing file of that name is replaced whole.
FileWriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
FileWriteResult WritePngFile(const Texture& texture, const std::string& path, const PngSettings& settings = {});

}  // namespace pelmora
