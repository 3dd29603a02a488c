// The screen picture encoder's output read back by two independent decoders: libspng for the
// pixels, libdeflate for the zlib stream against the filtered bytes libdeflate itself packed.

#include "engine/png/internal/RowDeflater.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "engine/png/Png.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Flat gives long repeats, Noise leaves almost nothing to match, and Bands mixes both.
enum class Pattern { Flat, Noise, Bands };

// The fixed seed makes each picture the same on every run, so a failing byte index can be looked
// up again.
Texture MakePicture(int width, int height, Pattern pattern) {
    Texture picture(width, height);
    std::mt19937 random(11);
    auto pixels = picture.MutablePixels();
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const std::size_t pixel = index / 4;
        const std::size_t x = pixel % static_cast<std::size_t>(width);
        switch (pattern) {
        case Pattern::Flat: pixels[index] = index % 4 == 3 ? 255 : 200; break;
        case Pattern::Noise: pixels[index] = static_cast<std::uint8_t>(random()); break;
        // Vertical and horizontal gradients with a noisy stripe: runs, repeats and literals.
        case Pattern::Bands:
            // Five noisy columns in every 40, otherwise column / 3 + row + 50 per channel, kept to
            // the low byte. Column 9 in row 2 has green 3 + 2 + 50 = 55.
            pixels[index] = x % 40 < 5 ? static_cast<std::uint8_t>(random())
                                       : static_cast<std::uint8_t>(x / 3 + pixel / static_cast<std::size_t>(width) + index % 4 * 50);
            break;
        }
    }
    return picture;
}

// The image data chunk's bytes.
std::vector<std::uint8_t> ImageData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    // Starts after the 8-byte signature. A chunk takes at least 12 bytes, so a shorter tail ends
    // the walk.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
                                     static_cast<std::uint32_t>(png[at + 2]) << 8 | png[at + 3];
        // Joins the data of several IDAT chunks in file order, since together they form one zlib
        // stream.
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) data.insert(data.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8), png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        // Length, type and CRC add 12 bytes to the data: IHDR at 8 with 13 bytes of data puts the
        // next chunk at 33.
        at += 12 + length;
    }
    return data;
}

// The zlib stream inflated by libdeflate; nothing if it refuses the stream or the size differs.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& stream, std::size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::vector<std::uint8_t> out(size);
    std::size_t actual = 0;
    // Output longer than the buffer is an error in libdeflate, but shorter output still succeeds
    // when the actual size is asked for. Hence the separate size comparison.
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), out.size(), &actual) !=
            LIBDEFLATE_SUCCESS ||
        actual != size) {
        return std::nullopt;
    }
    return out;
}

// Checks the pixels first, then the zlib stream itself. A failed ASSERT leaves this helper but not
// the calling test, which goes on with its next picture.
void ExpectReadsBackExactly(const Texture& picture, PngChannels channels) {
    const PngSettings ours{.channels = channels};
    const std::vector<std::uint8_t> png = EncodePng(picture, ours);
    const std::optional<Texture> decoded = DecodePng(png);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->Width(), picture.Width());
    ASSERT_EQ(decoded->Height(), picture.Height());
    const bool opaque = channels == PngChannels::Rgb;
    for (std::size_t index = 0; index < picture.Pixels().size(); ++index) {
        // RGB files carry no alpha, so the decoder must fill in 255.
        const std::uint8_t expected = opaque && index % 4 == 3 ? 255 : picture.Pixels()[index];
        ASSERT_EQ(decoded->Pixels()[index], expected) << "byte " << index;
    }
    // Each row has one filter byte before its pixels: 333 x 517 in RGB gives (999 + 1) x 517 =
    // 517000 bytes.
    const std::size_t filteredSize =
        (static_cast<std::size_t>(picture.Width()) * (opaque ? 3 : 4) + 1) * static_cast<std::size_t>(picture.Height());
    const auto filtered = Inflate(ImageData(png), filteredSize);
    ASSERT_TRUE(filtered.has_value()) << "libdeflate refuses the stream";
    // The reference differs in the compressor alone, so after inflating, both streams must hold
    // the same filtered rows.
    PngSettings reference = ours;
    reference.compressor = PngCompressor::Libdeflate;
    EXPECT_EQ(*filtered, Inflate(ImageData(EncodePng(picture, reference)), filteredSize));
}

TEST(RowDeflaterTest, PicturesOfEveryKindAndShapeReadBackExactly) {
    // An RGB row of 11001 pixels takes 11001 x 3 + 1 = 33004 bytes, more than the 32768 that a
    // Deflate match can reach back. At 1080 pixels a row is 3241 bytes and the row above is well
    // within reach.
    struct Case {
        int width;
        int height;
        Pattern pattern;
    };
    // Odd sizes, one pixel, a picture of many strips, and rows too long for a match to reach
    // the row above.
    for (const Case& test : {Case{1, 1, Pattern::Noise}, Case{1, 1, Pattern::Flat}, Case{3, 7, Pattern::Bands},
                             Case{333, 517, Pattern::Flat}, Case{333, 517, Pattern::Noise},
                             Case{1080, 400, Pattern::Bands}, Case{11001, 3, Pattern::Bands}}) {
        for (const PngChannels channels : {PngChannels::Rgb, PngChannels::Rgba}) {
            SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height) + " pattern " +
                         std::to_string(static_cast<int>(test.pattern)) + (channels == PngChannels::Rgb ? " RGB" : " RGBA"));
            ExpectReadsBackExactly(MakePicture(test.width, test.height, test.pattern), channels);
        }
    }
}

TEST(RowDeflaterTest, AScreenshotOfTheFinalScreenReadsBackExactlyAndStaysSmall) {
    Harness harness;
    harness.LoadScene("FinalScreen");
    harness.StepFrames(2);
    harness.Renderer().DrawNow(harness.GetEngine());
    const std::shared_ptr<Texture> screen = harness.Renderer().CaptureNow(harness.GetEngine());
    // The capture may be null, and the lines below dereference it.
    ASSERT_NE(screen, nullptr);
    ExpectReadsBackExactly(*screen, PngChannels::Rgb);
    // Three bytes per pixel without filter bytes; the file must come in under half of that.
    const std::size_t raw = static_cast<std::size_t>(screen->Width()) * static_cast<std::size_t>(screen->Height()) * 3;
    EXPECT_LT(EncodePng(*screen, {.channels = PngChannels::Rgb}).size(), raw / 2);
}

TEST(RowDeflaterTest, TheStreamIsTheSameOnOneThreadAndOnMany) {
    const std::size_t rowBytes = 700 * 3 + 1;
    std::vector<std::uint8_t> filtered(rowBytes * 600);
    // Every seventh byte of a row takes the low byte of its index and the rest are zero, so the
    // data has both short zero runs and changing literals.
    for (std::size_t index = 0; index < filtered.size(); ++index) filtered[index] = static_cast<std::uint8_t>(index % rowBytes % 7 == 0 ? index : 0);
    // The callback copies the asked rows out of a finished buffer and changes no shared state, so
    // calls from several threads do not disturb each other. The buffer is captured by reference
    // and must outlive both calls below.
    const FilteredRows rows{.rowBytes = rowBytes, .rowCount = 600, .pixelBytes = 3,
                            .filter = [&](int firstRow, int count, std::uint8_t* out) {
                                std::memcpy(out, filtered.data() + static_cast<std::size_t>(firstRow) * rowBytes, static_cast<std::size_t>(count) * rowBytes);
                            }};
    std::vector<std::uint8_t> single;
    std::vector<std::uint8_t> several;
    RowDeflater::AppendZlibStream(rows, single, 1);
    RowDeflater::AppendZlibStream(rows, several, 4);
    EXPECT_EQ(single, several);
    // Equal streams could still be equally wrong, so one of them is also inflated and compared
    // with the input.
    EXPECT_EQ(Inflate(single, filtered.size()), filtered);
}

}  // namespace
}  // namespace pelmora
