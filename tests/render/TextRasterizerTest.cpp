#include "engine/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/FileReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

struct Coverage {
    int covered = 0;
    bool onlyWhite = true;
    // Larger than any real column, so the first covered pixel replaces it; it keeps this value
    // when nothing is covered.
    int leftmostColumn = 1 << 30;
};

// The text files under assets/ and the sources, where the game's strings live.
std::vector<std::filesystem::path> GameTextFiles() {
    const std::filesystem::path root = PELMORA_SOURCE_DIR;
    std::vector<std::filesystem::path> files;
    // The iterator is written out because skipping a directory needs disable_recursion_pending,
    // which a range-based loop gives no access to.
    for (auto entry = std::filesystem::recursive_directory_iterator(root); entry != decltype(entry)(); ++entry) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory() && (name.starts_with(".") || name == "build" || name == "Fonts")) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        // The slash at the end keeps a sibling whose name merely begins with "assets" from
        // matching. Text and JSON files elsewhere in the tree are not game texts and are left out.
        const bool isAsset = entry->path().string().starts_with((root / "assets/").string());
        if (extension == ".cpp" || extension == ".h" || (isAsset && (extension == ".txt" || extension == ".json"))) {
            files.push_back(entry->path());
        }
    }
    return files;
}

// Enough UTF-8 for our own sources: well-formed sequences only.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: five for a length of 2, four for 3, three for
        // 4. For "你", bytes e4 bd a0, that leaves 4, and two rounds of shifting in six bits give
        // 0x13d and then 0x4f60.
        char32_t character = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int next = 1; next < length && at + next < text.size(); ++next) {
            character = (character << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3f);
        }
        characters.push_back(character);
        at += static_cast<std::size_t>(length);
    }
    return characters;
}

Coverage Measure(const Texture& texture) {
    Coverage coverage;
    const auto pixels = texture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] != 255 || pixels[i + 1] != 255 || pixels[i + 2] != 255) coverage.onlyWhite = false;
        // Faint edge pixels do not count as covered, but the colour check above takes in every
        // pixel, even fully transparent ones.
        if (pixels[i + 3] > 128) {
            ++coverage.covered;
            coverage.leftmostColumn = std::min(coverage.leftmostColumn, static_cast<int>(i / 4) % texture.Width());
        }
    }
    return coverage;
}

std::uint8_t AlphaAt(const Texture& texture, int x, int storedRow) {
    return texture.Pixels()[(static_cast<std::size_t>(storedRow) * texture.Width() + x) * 4 + 3];
}

// The leftmost well-covered column of the laid-out box among its rows [firstRow, endRow), counted
// from the box's top; the box's width when none is.
int LeftmostInRows(const RasterizedText& text, int firstRow, int endRow) {
    // Starting from the box width makes an empty range of rows compare as further right than any
    // glyph.
    int leftmost = text.boxWidth;
    const Texture& glyphs = *text.glyphs;
    for (int row = std::max(firstRow, text.top); row < std::min(endRow, text.top + glyphs.Height()); ++row) {
        for (int x = 0; x < glyphs.Width(); ++x) {
            // Turns a box row into a stored one: with top 5 and glyphs 20 high, box row 5 is
            // stored row 19. Adding left turns the texture column back into a box column.
            if (AlphaAt(glyphs, x, glyphs.Height() - 1 - (row - text.top)) > 128) leftmost = std::min(leftmost, text.left + x);
        }
    }
    return leftmost;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        Resources::SetRoot(PELMORA_SOURCE_DIR "/assets");
        font = Font::OpenDefault();
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        // The resource root is static, like the log switch, so both are put back for the tests
        // that follow.
        Resources::SetRoot({});
        Log::SetStandardErrorEnabled(true);
    }

    std::unique_ptr<Font> font;
};

// The face is cut down to the characters the game's texts hold; a text that gains one needs
// tools/content/fonts/generate.py run again, or the child sees a box.
TEST_F(TextRasterizerTest, TheShippedFaceDrawsEveryCharacterTheGameShows) {
    std::set<char32_t> missing;
    for (const std::filesystem::path& file : GameTextFiles()) {
        const FileRead read = FileReader::ReadAll(file, 1 << 24);
        ASSERT_TRUE(read.bytes) << file << ": " << read.failure;
        // Whole files are decoded, so comments count too: a character above 0x7e typed anywhere in
        // a scanned source needs a glyph, even if the game never shows it.
        for (const char32_t character : DecodeUtf8(*read.bytes)) {
            if (character > 0x7e && !font->HasGlyph(character)) missing.insert(character);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph, first U+" << std::hex
                                 << static_cast<std::uint32_t>(missing.empty() ? 0 : *missing.begin());
    for (const char32_t latin : {U'A', U'z', U'é', U'ß', U'…'}) EXPECT_TRUE(font->HasGlyph(latin));
    // Only what the texts use: a common ideograph no text holds (escaped, so this file does not) stays out.
    EXPECT_FALSE(font->HasGlyph(U'\u9f8d'));
}

TEST_F(TextRasterizerTest, ChineseTextGivesWhiteGlyphsWithCoverage) {
    TextRasterizer rasterizer(*font);
    const RasterizedText text = rasterizer.Rasterize("您想要回到首页吗？", {.pixelSize = 40});
    ASSERT_GT(text.glyphs->Width(), 8 * 30);
    ASSERT_GE(text.boxHeight, 40);
    const Coverage coverage = Measure(*text.glyphs);
    EXPECT_TRUE(coverage.onlyWhite);
    // Nine solid ideographs: a replacement box outline would cover far less.
    EXPECT_GT(coverage.covered, 9 * 120);
}

TEST_F(TextRasterizerTest, WrapWidthBreaksLinesAndAlignmentMovesThem) {
    TextRasterizer rasterizer(*font);
    const std::string text = "Do you want to save picture?";
    const RasterizedText oneLine = rasterizer.Rasterize(text, {.pixelSize = 30});
    const RasterizedText wrapped = rasterizer.Rasterize(text, {.pixelSize = 30, .wrapWidth = 200});
    EXPECT_LE(wrapped.boxWidth, 200);
    EXPECT_GE(wrapped.boxHeight, oneLine.boxHeight * 2);

    const std::string lines = "a\nmuch longer line";
    const RasterizedText left = rasterizer.Rasterize(lines, {.pixelSize = 30, .wrapWidth = 400});
    const RasterizedText right = rasterizer.Rasterize(lines, {.pixelSize = 30, .wrapWidth = 400, .alignment = TextAlignment::Right});
    // The box holds two lines, so half its height bounds the short one. Searching all of it would
    // also find the long line, which starts further left.
    const int lineHeight = right.boxHeight / 2;
    // The short line's glyph moves toward the right edge.
    EXPECT_GT(LeftmostInRows(right, 0, lineHeight), LeftmostInRows(left, 0, left.boxHeight) + 100);
}

// Four ideographs a line: "您想要回", "到首页", "吗？" (the question mark keeps its character
// company), and no empty line between them.
TEST_F(TextRasterizerTest, WrappedChineseTakesOneLineHeightPerLine) {
    TextRasterizer rasterizer(*font);
    const std::string text = "您想要回到首页吗？";
    const RasterizedText oneLine = rasterizer.Rasterize(text, {.pixelSize = 40});
    // At 40 pixels an ideograph is about 40 wide, so 170 has room for four and not for five.
    const RasterizedText wrapped = rasterizer.Rasterize(text, {.pixelSize = 40, .wrapWidth = 170});
    EXPECT_LE(wrapped.boxWidth, 170);
    // More than two and a half line heights and less than three and a half can only be three
    // lines; the margin allows for spacing between them.
    EXPECT_GT(wrapped.boxHeight, oneLine.boxHeight * 5 / 2);
    EXPECT_LT(wrapped.boxHeight, oneLine.boxHeight * 7 / 2);
}

TEST_F(TextRasterizerTest, GlyphsAreCutToTheirCoverageInsideTheBox) {
    TextRasterizer rasterizer(*font);
    for (const TextAlignment alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        const RasterizedText text = rasterizer.Rasterize("Hi", {.pixelSize = 40, .wrapWidth = 600, .alignment = alignment});
        const Texture& glyphs = *text.glyphs;
        ASSERT_GT(glyphs.Width(), 0);
        EXPECT_LT(glyphs.Width(), 100);
        EXPECT_LT(glyphs.Height(), text.boxHeight);
        EXPECT_GE(text.left, 0);
        EXPECT_GT(text.top, 0);
        EXPECT_LE(text.left + glyphs.Width(), text.boxWidth);
        EXPECT_LE(text.top + glyphs.Height(), text.boxHeight);
        // Every edge of the cut touches a glyph: nothing empty is left around it.
        int firstColumn = 0, lastColumn = 0, bottomRow = 0, topRow = 0;
        for (int y = 0; y < glyphs.Height(); ++y) {
            // The maxima start at 0 and stay there if an edge is fully transparent, which the
            // checks below reject. Even faint coverage is enough here, unlike the threshold of 128
            // used elsewhere.
            firstColumn = std::max<int>(firstColumn, AlphaAt(glyphs, 0, y));
            lastColumn = std::max<int>(lastColumn, AlphaAt(glyphs, glyphs.Width() - 1, y));
        }
        for (int x = 0; x < glyphs.Width(); ++x) {
            bottomRow = std::max<int>(bottomRow, AlphaAt(glyphs, x, 0));
            topRow = std::max<int>(topRow, AlphaAt(glyphs, x, glyphs.Height() - 1));
        }
        EXPECT_GT(firstColumn, 0);
        EXPECT_GT(lastColumn, 0);
        EXPECT_GT(bottomRow, 0);
        EXPECT_GT(topRow, 0);
    }
    const int centred = rasterizer.Rasterize("Hi", {.pixelSize = 40, .wrapWidth = 600, .alignment = TextAlignment::Center}).left;
    // The middle of a 600 wide box is 300, and the glyphs should start half their own width before
    // it, give or take 8 pixels.
    EXPECT_NEAR(centred, 300 - rasterizer.Rasterize("Hi", {.pixelSize = 40}).glyphs->Width() / 2, 8);
}

TEST_F(TextRasterizerTest, CacheReturnsTheSameTextureAndForgetsTheLeastRecent) {
    TextRasterizer rasterizer(*font, 2);
    const auto yes = rasterizer.Rasterize("YES", {}).glyphs;
    const auto no = rasterizer.Rasterize("NO", {}).glyphs;
    EXPECT_EQ(rasterizer.Rasterize("YES", {}).glyphs, yes);
    // The size is part of what identifies a text. This third entry exceeds the room for two, and
    // since "YES" was asked for again just before, "NO" is the one to go.
    EXPECT_NE(rasterizer.Rasterize("YES", {.pixelSize = 20}).glyphs, yes);
    EXPECT_EQ(rasterizer.CachedCount(), 2u);
    // "NO" was least recently used, so it was the one dropped.
    EXPECT_EQ(rasterizer.Rasterize("YES", {}).glyphs, yes);
    // The test still holds the old "NO" texture, so a new one cannot be given the same address and
    // the comparison is reliable.
    EXPECT_NE(rasterizer.Rasterize("NO", {}).glyphs, no);
}

TEST_F(TextRasterizerTest, EmptyBlankTextAndABadSizeGiveAnEmptyTexture) {
    TextRasterizer rasterizer(*font);
    // The glyph pointer is set even when there is nothing to draw, so callers can ask for the
    // width, which is 0.
    EXPECT_EQ(rasterizer.Rasterize("", {}).glyphs->Width(), 0);
    EXPECT_EQ(rasterizer.Rasterize("   ", {}).glyphs->Width(), 0);
    EXPECT_EQ(rasterizer.Rasterize("PICTURE SAVED", {.pixelSize = 0}).glyphs->Width(), 0);
}

// Sizes that followed the window (a 3000 x 1 window, then 1 x 3000) once made text textures of
// tens of thousands of pixels and kept a face open for every size met.
TEST_F(TextRasterizerTest, TextStaysBoundedWhateverSizeItIsAskedFor) {
    const LogCapture log;
    Log::SetStandardErrorEnabled(false);
    TextRasterizer rasterizer(*font, 4);
    const RasterizedText huge = rasterizer.Rasterize("I agree", {.pixelSize = 17960});
    ASSERT_GT(huge.glyphs->Height(), 0);
    EXPECT_LE(huge.boxHeight, Font::maximumPixelSize * 2) << "drawn at the largest size, not the one asked for";

    // One run of letters without a single space, so the wrap width finds no gap between words to
    // break at.
    const RasterizedText flood = rasterizer.Rasterize(std::string(200000, 'W'), {.pixelSize = 64, .wrapWidth = 1080});
    EXPECT_EQ(flood.glyphs->Width(), 0) << "refused rather than a texture of hundreds of megabytes";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "too large to draw"));

    for (int size = 10; size < 90; ++size) rasterizer.Rasterize("Hi", {.pixelSize = size});
    EXPECT_LE(font->OpenSizeCount(), Font::maximumOpenSizes);
    // The cache has room for four texts and many sizes came after 12, so this one must be drawn
    // anew and cannot come from the cache.
    EXPECT_GT(rasterizer.Rasterize("Hi", {.pixelSize = 12}).glyphs->Width(), 0) << "a closed size opens again";
    Log::SetStandardErrorEnabled(true);
}

// A face file spoiled on the way says so, naming the file, before it draws boxes or nothing;
// one that cannot draw a word is refused.
TEST(FontFileTest, AFaceCutShortSpoiledOrZeroedSaysSoNamingItsFile) {
    const std::string shipped = *FileReader::ReadAll(PELMORA_SOURCE_DIR "/assets/Fonts/wqy-microhei-subset.ttf", 1 << 24).bytes;
    std::string flipped = shipped;
    flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
    struct Case {
        const char* story;
        std::string bytes;
        const char* line;
        LogLevel level;
        bool isRefused;
    };
    const Case cases[] = {
        {"cut", shipped.substr(0, shipped.size() / 2), "Fonts/wqy-microhei-subset.ttf is cut short: its table ",
         LogLevel::Warning, false},
        {"flipped", flipped, "Fonts/wqy-microhei-subset.ttf is damaged: its table ", LogLevel::Warning, false},
        {"zeroed", std::string(shipped.size(), '\0'), "cannot open font Fonts/wqy-microhei-subset.ttf", LogLevel::Error,
         true},
    };
    for (const Case& face : cases) {
        TemporaryFolder assets;
        assets.Write("Fonts/wqy-microhei-subset.ttf", face.bytes);
        Resources::SetRoot(assets.Path());
        LogCapture log;
        Log::SetStandardErrorEnabled(false);
        EXPECT_EQ(Font::OpenDefault() == nullptr, face.isRefused) << face.story;
        Log::SetStandardErrorEnabled(true);
        EXPECT_TRUE(log.Contains(face.level, face.line)) << face.story;
        Resources::SetRoot({});
    }
}

}  // namespace
}  // namespace pelmora
