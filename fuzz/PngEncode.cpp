// Input: four bytes of shape (width, height, channels and filter, level), then pixel bytes,
// repeated to fill the picture. The PNG must read back to exactly those pixels through our
// reader and through libspng, and its image data must inflate to whole rows, each led by the
// filter type asked for.
#include <libdeflate.h>

#include <cstring>
#include <algorithm>
#include <memory>

#include "engine/png/Png.h"
#include "fuzz/FuzzSupport.h"

namespace pelmora {
namespace {

std::vector<std::uint8_t> ImageData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = static_cast<std::size_t>(png[at]) << 24 | static_cast<std::size_t>(png[at + 1]) << 16 |
                                   static_cast<std::size_t>(png[at + 2]) << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) data.insert(data.end(), &png[at + 8], &png[at + 8] + length);
        at += 12 + length;
    }
    return data;
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stream, std::size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::vector<std::uint8_t> out(size);
    std::size_t actual = 0;
    Require(libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), out.size(), &actual) ==
                LIBDEFLATE_SUCCESS &&
            actual == size);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    // Up to 300 x 300, so a picture may span several strips.
    const int width = 1 + data[0] * 300 / 256;
    const int height = 1 + data[1] * 300 / 256;
    const PngSettings settings{.channels = (data[2] & 1) != 0 ? PngChannels::Rgba : PngChannels::Rgb,
                               .filter = static_cast<PngFilter>((data[2] >> 1) % 3),
                               .compressionLevel = data[3] % 13};
    Texture picture(width, height);
    const std::span<std::uint8_t> pixels = picture.MutablePixels();
    for (std::size_t index = 0; index < pixels.size(); ++index) pixels[index] = data[4 + index % (size - 4)];

    const std::vector<std::uint8_t> png = EncodePng(picture, settings);
    const std::optional<Texture> decoded = DecodePng(png);
    Require(decoded && decoded->Width() == width && decoded->Height() == height);
    const bool opaque = settings.channels == PngChannels::Rgb;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        Require(decoded->Pixels()[index] == (opaque && index % 4 == 3 ? 255 : pixels[index]));
    }
    const PngDecoding reference = DecodePngWithLibspng(png);
    Require(reference.texture && std::ranges::equal(reference.texture->Pixels(), decoded->Pixels()));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (opaque ? 3 : 4) + 1;
    const std::vector<std::uint8_t> rows = Inflate(ImageData(png), rowBytes * static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        const std::uint8_t type = rows[row * rowBytes];
        Require(type == static_cast<std::uint8_t>(settings.filter));
    }
    return 0;
}

}  // namespace pelmora
