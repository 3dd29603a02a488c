/*
 * Builds PNG files byte by byte from a PngFixture and compares what the engine's decoder makes of
 * them with libspng's result. Build writes the signature and chunks, taking the image data from
 * FilteredStream, which in turn asks RowRuns for the row layout. Valid files must give equal
 * pixels in both decoders, and so must the PNG files under the assets folder. Damaged files are
 * good ones with bytes flipped or cut, or fixtures with impossible settings, and each must be
 * refused with one logged error that names the reason.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/png/Png.h"

namespace pelmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The type must be four characters long, because AppendChunk counts exactly four type bytes into
// the CRC.
struct ExtraChunk {
    std::string type;
    Bytes data;
};

// A PNG made by hand, so every colour type, depth, filter and damage can be had. The image
// data is random filtered bytes: any byte string is a valid filtered image, and both readers
// must rebuild the same pixels from it.
struct PngFixture {
    // Nine rows take each of the five default filters at least once, and 13 x 9 leaves none of the
    // seven interlace passes empty.
    std::uint32_t width = 13;
    std::uint32_t height = 9;
    std::uint8_t bitDepth = 8;
    std::uint8_t colourType = 6;
    std::uint8_t interlace = 0;
    // Red, green and blue bytes per entry, written as PLTE unless empty.
    Bytes palette{};
    // Written as tRNS unless empty. For a palette image it holds one alpha byte per entry; for
    // grey and RGB it holds one 16-bit big-endian value per channel, so {0, 1} means grey 1.
    Bytes transparency{};
    // Row filters in turn, from the first row on.
    std::vector<std::uint8_t> filters{0, 1, 2, 3, 4};
    // Samples are drawn below this, so a small range hits a transparent colour or stays
    // inside a palette.
    int sampleRange = 256;
    std::vector<ExtraChunk> chunksBeforeImageData{};
    std::vector<ExtraChunk> chunksInsideImageData{};
    // An upper bound on the number of IDAT chunks, since the part size is rounded up. It must not
    // be zero, because Build divides by it.
    std::size_t imageDataChunks = 3;
    // Bytes added to (positive) or cut from (negative) the end of the filtered stream.
    int streamLengthChange = 0;
    bool damageStream = false;
    // The filtered stream as given, in place of random rows.
    std::optional<Bytes> stream{};
};

// Samples stored per pixel. Grey (0) and palette (3) both fall to the default, as a palette pixel
// is a single index.
int Channels(std::uint8_t colourType) {
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// The filtered stream's rows: one image, or the seven passes of an interlaced one.
std::vector<std::pair<std::uint32_t, std::uint32_t>> RowRuns(const PngFixture& png) {
    // Without interlacing the whole image is one run of rows.
    if (png.interlace == 0) return {{png.width, png.height}};
    struct Pass {
        std::uint32_t x, y, stepX, stepY;
    };
    // The Adam7 passes of the PNG standard: the first column and row of each pass, then the
    // distance between its pixels.
    static constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (const Pass& pass : passes) {
        // Rounds up the number of columns the pass touches. For width 13 the second pass has (13 -
        // 4 + 7) / 8 = 2, columns 4 and 12. The comparison comes first because the unsigned
        // subtraction would wrap in an image narrower than the pass's first column.
        const std::uint32_t width = png.width > pass.x ? (png.width - pass.x + pass.stepX - 1) / pass.stepX : 0;
        const std::uint32_t height = png.height > pass.y ? (png.height - pass.y + pass.stepY - 1) / pass.stepY : 0;
        // A pass without pixels has no rows in the stream, not even filter bytes.
        if (width > 0 && height > 0) runs.emplace_back(width, height);
    }
    return runs;
}

Bytes FilteredStream(const PngFixture& png) {
    // A given stream is used as it stands, so filters, sampleRange and streamLengthChange have no
    // effect on it.
    if (png.stream) return *png.stream;
    // The seed depends on the fixture alone, so a failure repeats. Filters are not part of it:
    // rotating them changes the filter bytes but keeps the same row data.
    std::mt19937 random(png.width * 31 + png.colourType * 7 + png.bitDepth);
    const int bitsPerPixel = Channels(png.colourType) * png.bitDepth;
    Bytes stream;
    std::size_t row = 0;
    for (const auto& [width, height] : RowRuns(png)) {
        // Rows start on whole bytes: 13 pixels of 1 bit need (13 + 7) / 8 = 2 bytes.
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
        for (std::uint32_t y = 0; y < height; ++y, ++row) {
            // The row counter runs on across interlace passes, so short passes still meet
            // different filters. The filter list must not be empty.
            stream.push_back(png.filters[row % png.filters.size()]);
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // The range bounds bytes, not samples: a 16-bit sample takes two draws, and a byte
                // of a 4-bit image holds two samples.
                stream.push_back(static_cast<std::uint8_t>(random() % static_cast<unsigned>(png.sampleRange)));
            }
        }
    }
    if (png.streamLengthChange < 0) stream.resize(stream.size() - static_cast<std::size_t>(-png.streamLengthChange));
    // Inserts nothing unless the change is positive.
    stream.insert(stream.end(), static_cast<std::size_t>(std::max(png.streamLengthChange, 0)), 0);
    return stream;
}

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    // Highest byte first, as PNG stores its integers: 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes length, type, data and CRC. The length counts the data alone while the CRC covers type
// and data, hence the remembered start of the type and the size + 4.
void AppendChunk(Bytes& out, std::string_view type, const std::uint8_t* data, std::size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeStart, static_cast<uInt>(size + 4))));
}

void AppendChunk(Bytes& out, const ExtraChunk& chunk) {
    AppendChunk(out, chunk.type, chunk.data.data(), chunk.data.size());
}

// Checks none of the fixture's values, so that refused files can be built too. PLTE goes before
// tRNS and both before the image data, the order the PNG standard asks for.
Bytes Build(const PngFixture& png) {
    Bytes out(pngSignature.begin(), pngSignature.end());
    Bytes header;
    AppendBigEndian(header, png.width);
    AppendBigEndian(header, png.height);
    // The two zeros are the compression and filter methods, for which PNG defines no other value.
    header.insert(header.end(), {png.bitDepth, png.colourType, 0, 0, png.interlace});
    AppendChunk(out, {"IHDR", header});
    if (!png.palette.empty()) AppendChunk(out, {"PLTE", png.palette});
    if (!png.transparency.empty()) AppendChunk(out, {"tRNS", png.transparency});
    for (const ExtraChunk& chunk : png.chunksBeforeImageData) AppendChunk(out, chunk);

    const Bytes stream = FilteredStream(png);
    // Goes into compress2 as the buffer's capacity and comes back as the size really used, to
    // which the buffer is then cut.
    uLongf compressedSize = compressBound(static_cast<uLong>(stream.size()));
    Bytes compressed(compressedSize);
    compress2(compressed.data(), &compressedSize, stream.data(), static_cast<uLong>(stream.size()), 6);
    compressed.resize(compressedSize);
    // Done before the split into chunks, so the chunk CRCs are computed over the changed byte and
    // still match. The zlib checksum alone is left to catch it.
    if (png.damageStream) compressed.back() ^= 0x55;  // the stream's checksum
    // Rounded up so no remainder is left over: 10 bytes in 3 chunks make parts of 4, 4 and 2.
    const std::size_t part = (compressed.size() + png.imageDataChunks - 1) / png.imageDataChunks;
    for (std::size_t start = 0; start < compressed.size(); start += part) {
        // Extra chunks go between IDAT chunks, so they appear only if the data is split in at
        // least two.
        if (start > 0) {
            for (const ExtraChunk& chunk : png.chunksInsideImageData) AppendChunk(out, chunk);
        }
        AppendChunk(out, "IDAT", compressed.data() + start, std::min(part, compressed.size() - start));
    }
    AppendChunk(out, {"IEND", {}});
    return out;
}

// Green falls by one per entry, which keeps up to 256 entries distinct. Red is 0 for entry 0 and
// 40 for entry 1, which the transparency test uses to tell them apart.
Bytes Palette(int entries) {
    Bytes palette;
    for (int entry = 0; entry < entries; ++entry) {
        palette.push_back(static_cast<std::uint8_t>(entry * 40));
        palette.push_back(static_cast<std::uint8_t>(255 - entry));
        palette.push_back(static_cast<std::uint8_t>(entry * 7 + 3));
    }
    return palette;
}

// Gives the offset of the chunk's length field, four bytes before its type: IHDR's type is at 12,
// so the result is 8. Finds the first match of the type's bytes, which must be present.
std::size_t ChunkOffset(const Bytes& png, std::string_view type) {
    const auto found = std::search(png.begin(), png.end(), type.begin(), type.end());
    return static_cast<std::size_t>(found - png.begin()) - 4;
}

class PngDecodeTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }
};

struct FormatCase {
    const char* name;
    PngFixture png;
};

TEST_F(PngDecodeTest, EveryColourTypeAndFilterDecodesAsLibspngDoes) {
    // Filter 0 stores samples unchanged, so cases that must hit a transparent colour or a given
    // index use it alone with a small sampleRange. The other filters add a prediction from
    // neighbouring bytes, which can carry a value past that range.
    const FormatCase cases[] = {
        {"rgba", {}},
        {"rgb", {.colourType = 2}},
        {"rgb with a transparent colour",
         {.colourType = 2, .transparency = {0, 1, 0, 0, 0, 1}, .filters = {0}, .sampleRange = 2}},
        {"grey", {.colourType = 0}},
        {"grey with a transparent grey", {.colourType = 0, .transparency = {0, 1}, .filters = {0}, .sampleRange = 3}},
        {"grey whose transparent grey is out of 8-bit range",
         {.colourType = 0, .transparency = {1, 1}, .filters = {0}, .sampleRange = 2}},
        {"grey and alpha", {.colourType = 4}},
        {"palette", {.colourType = 3, .palette = Palette(7), .sampleRange = 7}},
        {"palette with a shorter tRNS",
         {.colourType = 3, .palette = Palette(7), .transparency = {0, 128, 255}, .filters = {0}, .sampleRange = 7}},
        {"palette index past the palette's end", {.colourType = 3, .palette = Palette(7), .sampleRange = 9}},
        {"one pixel", {.width = 1, .height = 1, .imageDataChunks = 1}},
        {"16-bit rgba", {.bitDepth = 16}},
        {"16-bit grey with a transparent grey",
         {.bitDepth = 16, .colourType = 0, .transparency = {0, 1}, .filters = {0}, .sampleRange = 2}},
        {"2-bit grey", {.bitDepth = 2, .colourType = 0}},
        {"4-bit palette", {.bitDepth = 4, .colourType = 3, .palette = Palette(16), .sampleRange = 256}},
        {"interlaced rgb", {.colourType = 2, .interlace = 1}},
        {"interlaced 1-bit grey", {.bitDepth = 1, .colourType = 0, .interlace = 1}},
    };
    for (const FormatCase& format : cases) {
        // Each filter in turn comes first, where the row above counts as zeros.
        for (std::size_t rotation = 0; rotation < format.png.filters.size(); ++rotation) {
            // Rotates a copy, so each round starts from the case's own filter order.
            PngFixture png = format.png;
            std::rotate(png.filters.begin(), png.filters.begin() + static_cast<std::ptrdiff_t>(rotation),
                        png.filters.end());
            const Bytes file = Build(png);
            const PngDecoding expected = DecodePngWithLibspng(file);
            // libspng must accept the file first, or there would be no reference to compare with.
            ASSERT_TRUE(expected.texture.has_value()) << format.name << ": " << expected.failure;
            const PngDecoding decoded = DecodePngQuietly(file);
            ASSERT_TRUE(decoded.texture.has_value()) << format.name << ": " << decoded.failure;
            EXPECT_EQ(decoded.texture->Width(), static_cast<int>(png.width)) << format.name;
            EXPECT_EQ(decoded.texture->Height(), static_cast<int>(png.height)) << format.name;
            EXPECT_TRUE(std::ranges::equal(decoded.texture->Pixels(), expected.texture->Pixels()))
                << format.name << ", first filter " << int{png.filters.front()};
        }
    }
}

TEST_F(PngDecodeTest, TransparentColourAndPaletteAlphaReachThePixels) {
    // Samples of 0 and 1 only: grey 1 is the transparent one, palette entry 0 has alpha 0.
    const PngFixture grey{
        .width = 16, .height = 2, .colourType = 0, .transparency = {0, 1}, .filters = {0}, .sampleRange = 2};
    // The one-byte tRNS covers entry 0; entry 1 has no alpha of its own and counts as opaque.
    const PngFixture palette{.width = 16,
                             .height = 2,
                             .colourType = 3,
                             .palette = Palette(2),
                             .transparency = {0},
                             .filters = {0},
                             .sampleRange = 2};
    for (const PngFixture& png : {grey, palette}) {
        const PngDecoding decoded = DecodePngQuietly(Build(png));
        ASSERT_TRUE(decoded.texture.has_value()) << decoded.failure;
        const auto pixels = decoded.texture->Pixels();
        int transparent = 0;
        for (std::size_t pixel = 0; pixel < 32; ++pixel) {
            // Red tells the colours apart: 1 is the transparent grey, while in the palette image
            // entry 0 has red 0 and entry 1 has red 40.
            const bool isKey = png.colourType == 0 ? pixels[pixel * 4] == 1 : pixels[pixel * 4] == 0;
            EXPECT_EQ(pixels[pixel * 4 + 3], isKey ? 0 : 255) << pixel;
            transparent += isKey;
        }
        // Both kinds must occur among the 16 x 2 = 32 pixels, or the alpha check above would have
        // proved only half.
        EXPECT_GT(transparent, 0);
        EXPECT_LT(transparent, 32);
    }
}

TEST_F(PngDecodeTest, EveryPngOfTheArtDecodesAsLibspngDoes) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PELMORA_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(stream), {}};
        const PngDecoding expected = DecodePngWithLibspng(file);
        const PngDecoding decoded = DecodePngQuietly(file);
        ASSERT_TRUE(expected.texture && decoded.texture) << entry.path() << ": " << decoded.failure;
        EXPECT_TRUE(std::ranges::equal(decoded.texture->Pixels(), expected.texture->Pixels())) << entry.path();
        ++checked;
    }
    // Without this a moved or empty folder would pass with nothing compared.
    EXPECT_GT(checked, 50);
}

// The reason is a part of the expected log line, not the whole of it.
struct DamageCase {
    const char* name;
    Bytes file;
    const char* reason;
};

// Takes the file by value, so one good file can serve many cases. Flipping a single bit guarantees
// that the byte changes.
Bytes Damaged(Bytes file, std::size_t offset) {
    file[offset] ^= 0x10;
    return file;
}

Bytes Cut(Bytes file, std::size_t size) {
    file.resize(size);
    return file;
}

TEST_F(PngDecodeTest, DamagedTruncatedAndOversizedFilesAreRefusedWithTheReason) {
    const Bytes good = Build({});
    const PngFixture palette{.colourType = 3, .palette = Palette(4), .sampleRange = 4};
    // Row 0 uses filter 0 and row 1 the undefined filter 5, so the message must name row 1.
    PngFixture unknownFilter;
    unknownFilter.filters = {0, 5};
    PngFixture paletteWithoutPlte = palette;
    paletteWithoutPlte.palette.clear();
    // Offsets count from a chunk's length field, with data from byte 8: IHDR + 10 hits the width,
    // and IDAT + 14 leaves six data bytes. IEND is 12 bytes in all, so cutting 12 removes exactly
    // that chunk. Flipping its first length byte claims 0x10000000 bytes. The huge images stay at
    // the side limit of 16384, so it is the lack of data, about 1 GiB for RGBA, that must refuse
    // them.
    const DamageCase cases[] = {
        {"another format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG file"},
        {"empty", {}, "not a PNG file"},
        {"IHDR's CRC", Damaged(good, ChunkOffset(good, "IHDR") + 10), "IHDR chunk fails its CRC check"},
        {"image data's CRC", Damaged(good, ChunkOffset(good, "IDAT") + 9), "IDAT chunk fails its CRC check"},
        {"cut inside the image data", Cut(good, ChunkOffset(good, "IDAT") + 14), "truncated inside chunk IDAT"},
        {"cut before IEND", Cut(good, good.size() - 12), "no IEND"},
        {"stream one byte short", Build({.streamLengthChange = -1}), "shorter than the image size needs"},
        {"stream one byte long", Build({.streamLengthChange = 1}), "longer than the image size needs"},
        {"stream checksum", Build({.damageStream = true}), "image data is damaged"},
        {"side over the limit", Build({.width = 16385, .height = 1}), "16385x1, more than 16384 per side"},
        {"huge size from little data", Build({.width = 16384, .height = 16384, .stream = Bytes(1000, 0)}),
         "cannot hold a 16384x16384 image"},
        {"huge 16-bit size from little data",
         Build({.width = 16384, .height = 16384, .bitDepth = 16, .interlace = 1, .stream = Bytes(1000, 0)}),
         "cannot hold a 16384x16384 image"},
        {"zero width", Build({.width = 0}), "image size 0x9 is invalid"},
        {"4-bit rgb", Build({.bitDepth = 4, .colourType = 2}), "bit depth 4 is invalid for colour type 2"},
        {"unknown row filter", Build(unknownFilter), "row 1 has unknown filter 5"},
        {"palette image without PLTE", Build(paletteWithoutPlte), "palette image without PLTE"},
        {"tRNS longer than the palette", Build({.colourType = 3, .palette = Palette(2), .transparency = {1, 2, 3}}),
         "more entries than PLTE"},
        {"PLTE in a grey image", Build({.colourType = 0, .palette = Palette(2)}), "PLTE chunk in a grey image"},
        {"image data split by another chunk", Build({.chunksInsideImageData = {{"tEXt", {'a'}}}}), "not consecutive"},
        {"unknown critical chunk", Build({.chunksBeforeImageData = {{"ABCD", {}}}}), "unknown critical chunk ABCD"},
        {"chunk length past the end", Damaged(good, ChunkOffset(good, "IEND")), "truncated inside chunk IEND"},
    };
    for (const DamageCase& damage : cases) {
        // A new capture for each case, so the count below covers one decode.
        LogCapture log;
        EXPECT_FALSE(DecodePng(damage.file).has_value()) << damage.name;
        // Stops here on a wrong count, as the next line reads the first log line.
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << damage.name;
        const std::string line = log.Lines().front().text;
        EXPECT_TRUE(line.starts_with("PNG decoding failed: ") && line.find(damage.reason) != std::string::npos)
            << damage.name << ": " << line;
    }
}

TEST_F(PngDecodeTest, UnknownAncillaryChunksAreSkipped) {
    // A lowercase first letter marks a chunk as ancillary, one a decoder may skip; ABCD in the
    // damage cases is critical for its capital A.
    const Bytes file = Build({.chunksBeforeImageData = {{"tEXt", {'h', 'i'}}, {"zzZz", {1, 2, 3}}}});
    const PngDecoding decoded = DecodePngQuietly(file);
    ASSERT_TRUE(decoded.texture.has_value()) << decoded.failure;
    EXPECT_TRUE(std::ranges::equal(decoded.texture->Pixels(), DecodePngWithLibspng(file).texture->Pixels()));
}

}  // namespace
}  // namespace pelmora
