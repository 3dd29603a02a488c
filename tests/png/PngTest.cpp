/*
 * Encodes pictures with the engine's PNG writer and reads them back, in memory and through files.
 * MakePicture supplies repeatable pixels, and PngTest gives each test its own temporary folder and
 * keeps expected errors off the console. The file tests also count the folder's entries, which
 * shows whether a write left anything extra behind.
 */
#include "engine/png/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/Log.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

// Noise with smooth stretches and varied alpha, so every filter has something to predict.
Texture MakePicture(int width, int height) {
    Texture picture(width, height);
    // A fixed seed gives the same picture on each run.
    std::mt19937 random(7);
    auto pixels = picture.MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Two noisy pixels alternate with two smooth ones, whose value rises by one every 16
        // pixels. Alpha bytes fall in both stretches.
        pixels[i] = i % 16 < 8 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i / 64);
    }
    return picture;
}

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        folder = MakeTemporaryFolder("pelmora-png");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        Log::SetStandardErrorEnabled(true);
    }
    // Lists direct entries without going into subfolders; a folder counts as one entry.
    std::vector<std::filesystem::path> FilesInFolder() const {
        return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
    }

    std::filesystem::path folder;
};

TEST_F(PngTest, RoundTripIsLosslessWithEveryFilterAndLevel) {
    // Neither side is a multiple of 4 or 8, so row ends do not fall on round sizes.
    const Texture picture = MakePicture(37, 23);
    for (const PngFilter filter : {PngFilter::None, PngFilter::Sub, PngFilter::Up}) {
        for (const int level : {0, 1, 6, 12}) {
            const auto decoded = DecodePng(EncodePng(picture, {.filter = filter, .compressionLevel = level}));
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->Width(), 37);
            EXPECT_EQ(decoded->Height(), 23);
            EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()))
                << "filter " << static_cast<int>(filter) << " level " << level;
        }
    }
}

TEST_F(PngTest, RgbKeepsColoursAndDropsAlpha) {
    const Texture picture = MakePicture(16, 9);
    const auto rgb = EncodePng(picture, {.channels = PngChannels::Rgb});
    // 8 signature bytes, 4 of length, 4 of type, 4 each of width and height and 1 of bit depth
    // come before it, which makes offset 25.
    EXPECT_EQ(rgb[25], 2);  // colour type in the header: truecolour without alpha
    const auto decoded = DecodePng(rgb);
    ASSERT_TRUE(decoded.has_value());
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
        EXPECT_EQ(decoded->Pixels()[i], i % 4 == 3 ? 255 : picture.Pixels()[i]) << i;
    }
}

TEST_F(PngTest, DamagedDataDecodesToNothingWithAnError) {
    // Made before the first decode, so it sees the errors of both.
    LogCapture capture;
    auto bytes = EncodePng(MakePicture(8, 8));
    // The middle of so small a file lies in the image data, far from the header and the end chunk.
    bytes[bytes.size() / 2] ^= 0xFF;
    EXPECT_FALSE(DecodePng(bytes).has_value());
    EXPECT_FALSE(DecodePng({}).has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST_F(PngTest, FileIsWrittenWholeAndReplacesAnOlderOne) {
    const auto path = folder / "2024-03-05_17-04-09.png";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the picture is written.
    std::ofstream(path) << "older picture";
    const Texture picture = MakePicture(20, 10);
    const FileWriteResult result = WritePngFile(picture, path.string());
    ASSERT_TRUE(result) << result.reason;
    EXPECT_TRUE(result.reason.empty());
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
    // One entry means that the picture took the old file's place and no temporary file stayed
    // beside it.
    EXPECT_EQ(FilesInFolder().size(), 1u);
}

TEST_F(PngTest, FailureGivesTheReasonAndLeavesNoFileBehind) {
    // The parent folder is never created, so the write must fail rather than make it.
    const auto missingFolder = folder / "Pelmora" / "picture.png";
    const FileWriteResult missing = WritePngFile(MakePicture(4, 4), missingFolder.string());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.reason.find("No such file or directory"), std::string::npos) << missing.reason;

    // A folder in the way of the final name: the rename fails after the data was written.
    std::filesystem::create_directories(folder / "taken.png" / "inside");
    const FileWriteResult blocked = WritePngFile(MakePicture(4, 4), (folder / "taken.png").string());
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.reason.find("rename"), std::string::npos) << blocked.reason;
    // The one entry is the taken.png folder itself, so the data written before the failed rename
    // is gone.
    EXPECT_EQ(FilesInFolder().size(), 1u);

    // An image without pixels is refused and adds no file.
    EXPECT_FALSE(WritePngFile(Texture(0, 0), (folder / "empty.png").string()));
    EXPECT_EQ(FilesInFolder().size(), 1u);
}

}  // namespace
}  // namespace pelmora
