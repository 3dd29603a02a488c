// Feeds arbitrary bytes to the PNG reader: it must never crash, and whatever it decodes that
// libspng decodes too must have the same size and pixels. The first byte picks how the rest
// is used, so the fuzzer gets past the checksums to the chunk rules and the row filters:
//   0: the rest is a PNG file as it is;
//   1: the rest is a PNG file whose chunk CRCs are set right first;
//   2: the rest is IHDR's 13 bytes then the filtered rows, which are compressed and wrapped
//      into a file here (palette images get a 256-entry palette).

#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/png/Png.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteBigEndian(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

void WithCrcsSetRight(Bytes& png) {
    std::size_t offset = pelmora::pngSignature.size();
    while (offset + 12 <= png.size()) {
        const std::size_t length = ReadBigEndian(png.data() + offset);
        if (length > png.size() - offset - 12) return;
        WriteBigEndian(png.data() + offset + 8 + length, libdeflate_crc32(0, png.data() + offset + 4, length + 4));
        offset += 12 + length;
    }
}

void AppendChunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data) {
    const std::size_t start = out.size();
    out.resize(start + 12 + data.size());
    WriteBigEndian(out.data() + start, static_cast<std::uint32_t>(data.size()));
    std::copy(type.begin(), type.end(), out.begin() + static_cast<std::ptrdiff_t>(start + 4));
    std::copy(data.begin(), data.end(), out.begin() + static_cast<std::ptrdiff_t>(start + 8));
    WriteBigEndian(out.data() + start + 8 + data.size(), libdeflate_crc32(0, out.data() + start + 4, data.size() + 4));
}

Bytes Wrapped(std::span<const std::uint8_t> header, std::span<const std::uint8_t> rows) {
    Bytes png(pelmora::pngSignature.begin(), pelmora::pngSignature.end());
    AppendChunk(png, "IHDR", header);
    if (header[9] == 3) {
        Bytes palette(768);
        for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 7);
        AppendChunk(png, "PLTE", palette);
    }
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    Bytes compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    compressed.resize(
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(), compressed.size()));
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pelmora::Log::SetStandardErrorEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    Bytes png;
    switch (data[0] % 3) {
    case 0:
        png.assign(rest.begin(), rest.end());
        break;
    case 1:
        png.assign(rest.begin(), rest.end());
        WithCrcsSetRight(png);
        break;
    default:
        if (rest.size() < 13) return 0;
        png = Wrapped(rest.first(13), rest.subspan(13));
    }
    const pelmora::PngDecoding decoded = pelmora::DecodePngQuietly(png);
    if (!decoded.texture) {
        if (decoded.failure.empty()) __builtin_trap();
        return 0;
    }
    const pelmora::Texture& texture = *decoded.texture;
    if (texture.Pixels().size() != static_cast<std::size_t>(texture.Width()) * texture.Height() * 4) __builtin_trap();
    // libspng is asked only about what the reader accepted: a refused header may claim a huge image.
    const pelmora::PngDecoding reference = pelmora::DecodePngWithLibspng(png);
    if (!reference.texture) return 0;
    if (reference.texture->Width() != texture.Width() || reference.texture->Height() != texture.Height() ||
        !std::ranges::equal(reference.texture->Pixels(), texture.Pixels())) {
        __builtin_trap();
    }
    return 0;
}
