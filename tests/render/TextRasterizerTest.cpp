#include "engine/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace pelmora {
namespace {

struct Coverage {
    int covered = 0;
    bool onlyWhite = true;
    int leftmostColumn = 1 << 30;
};

Coverage Measure(const Texture& texture) {
    Coverage coverage;
    const auto pixels = texture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] != 255 || pixels[i + 1] != 255 || pixels[i + 2] != 255) coverage.onlyWhite = false;
        if (pixels[i + 3] > 128) {
            ++coverage.covered;
            coverage.leftmostColumn = std::min(coverage.leftmostColumn, static_cast<int>(i / 4) % texture.Width());
        }
    }
    return coverage;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        font = Font::OpenDefault();
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    std::unique_ptr<Font> font;
};

TEST_F(TextRasterizerTest, TheChineseFaceIsTheDefault) {
    const auto preferred = Font::Find(Font::preferredFamily);
    ASSERT_TRUE(preferred.has_value()) << "fonts-wqy-microhei is missing";
    EXPECT_EQ(font->File().path, preferred->path);
    EXPECT_FALSE(Font::Find("No Such Family Anywhere").has_value());
}

TEST_F(TextRasterizerTest, ChineseTextGivesWhiteGlyphsWithCoverage) {
    TextRasterizer rasterizer(*font);
    const auto texture = rasterizer.Rasterize("您想要回到首页吗？", {.pixelSize = 40});
    ASSERT_GT(texture->Width(), 8 * 30);
    ASSERT_GE(texture->Height(), 40);
    const Coverage coverage = Measure(*texture);
    EXPECT_TRUE(coverage.onlyWhite);
    // Nine solid ideographs: a replacement box outline would cover far less.
    EXPECT_GT(coverage.covered, 9 * 120);
}

TEST_F(TextRasterizerTest, WrapWidthBreaksLinesAndAlignmentMovesThem) {
    TextRasterizer rasterizer(*font);
    const std::string text = "Do you want to save picture?";
    const auto oneLine = rasterizer.Rasterize(text, {.pixelSize = 30});
    const auto wrapped = rasterizer.Rasterize(text, {.pixelSize = 30, .wrapWidth = 200});
    EXPECT_LE(wrapped->Width(), 200);
    EXPECT_GE(wrapped->Height(), oneLine->Height() * 2);

    const std::string lines = "a\nmuch longer line";
    const int left = Measure(*rasterizer.Rasterize(lines, {.pixelSize = 30, .wrapWidth = 400})).leftmostColumn;
    const auto right = rasterizer.Rasterize(lines, {.pixelSize = 30, .wrapWidth = 400, .alignment = TextAlignment::Right});
    // The short line's glyph moves toward the right edge; the lower long line starts where it did.
    const Texture& rightTexture = *right;
    int shortLineLeft = rightTexture.Width();
    const int lineHeight = rightTexture.Height() / 2;
    for (int y = lineHeight; y < rightTexture.Height(); ++y) {
        for (int x = 0; x < rightTexture.Width(); ++x) {
            if (rightTexture.Pixels()[(static_cast<std::size_t>(y) * rightTexture.Width() + x) * 4 + 3] > 128) {
                shortLineLeft = std::min(shortLineLeft, x);
            }
        }
    }
    EXPECT_GT(shortLineLeft, left + 100);
}

TEST_F(TextRasterizerTest, CacheReturnsTheSameTextureAndForgetsTheLeastRecent) {
    TextRasterizer rasterizer(*font, 2);
    const auto yes = rasterizer.Rasterize("YES", {});
    const auto no = rasterizer.Rasterize("NO", {});
    EXPECT_EQ(rasterizer.Rasterize("YES", {}), yes);
    EXPECT_NE(rasterizer.Rasterize("YES", {.pixelSize = 20}), yes);
    EXPECT_EQ(rasterizer.CachedCount(), 2u);
    // "NO" was least recently used, so it was the one dropped.
    EXPECT_EQ(rasterizer.Rasterize("YES", {}), yes);
    EXPECT_NE(rasterizer.Rasterize("NO", {}), no);
}

TEST_F(TextRasterizerTest, EmptyTextAndABadSizeGiveAnEmptyTexture) {
    TextRasterizer rasterizer(*font);
    EXPECT_EQ(rasterizer.Rasterize("", {})->Width(), 0);
    EXPECT_EQ(rasterizer.Rasterize("PICTURE SAVED", {.pixelSize = 0})->Width(), 0);
}

}  // namespace
}  // namespace pelmora
