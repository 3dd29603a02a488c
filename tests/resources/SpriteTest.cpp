#include "engine/resources/Sprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pelmora {
namespace {

// A 4 x 3 sheet whose every pixel says where it is: red = x, green = y (storage rows).
std::shared_ptr<Texture> NumberedSheet() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) pixels.insert(pixels.end(), {std::uint8_t(x), std::uint8_t(y), 7, 255});
    }
    auto sheet = std::make_shared<Texture>(4, 3, std::move(pixels));
    sheet->name = "Items/Hats/hats";
    return sheet;
}

TEST(SpriteTest, ADetachedCellKeepsItsPixelsAndLooksButNotTheSheet) {
    Sprite cell;
    cell.texture = NumberedSheet();
    cell.rect = {1, 1, 2, 2};
    cell.pivotX = 0.25f;
    cell.borderLeft = 1;
    cell.name = "hats_3";
    const std::weak_ptr<Texture> sheet = cell.texture;

    const Sprite detached = cell.Detached();
    cell = {};
    EXPECT_TRUE(sheet.expired());
    ASSERT_TRUE(detached.texture);
    EXPECT_EQ(detached.texture->Width(), 2);
    EXPECT_EQ(detached.texture->Height(), 2);
    EXPECT_EQ(detached.rect, (PixelRect{0, 0, 2, 2}));
    EXPECT_EQ(detached.name, "hats_3");
    EXPECT_EQ(detached.texture->name, "Items/Hats/hats");
    EXPECT_EQ(detached.pivotX, 0.25f);
    EXPECT_EQ(detached.borderLeft, 1);
    const std::vector<std::uint8_t> expected = {1, 1, 7, 255, 2, 1, 7, 255, 1, 2, 7, 255, 2, 2, 7, 255};
    EXPECT_EQ(std::vector<std::uint8_t>(detached.texture->Pixels().begin(), detached.texture->Pixels().end()), expected);
}

TEST(SpriteTest, SpritesWithNothingToCutOutComeBackAsTheyAre) {
    const std::shared_ptr<Texture> sheet = NumberedSheet();
    const auto cell = [](std::shared_ptr<Texture> texture, PixelRect rect) {
        Sprite sprite;
        sprite.texture = std::move(texture);
        sprite.rect = rect;
        return sprite;
    };
    const std::vector<Sprite> cases = {
        cell(nullptr, {0, 0, 2, 2}),
        cell(sheet, {0, 0, 4, 3}),  // the whole texture already
        cell(sheet, {3, 2, 2, 2}),  // reaching past the sheet
        cell(sheet, {1, 1, 0, 2}),  // empty
    };
    for (const Sprite& sprite : cases) {
        const Sprite detached = sprite.Detached();
        EXPECT_EQ(detached.texture, sprite.texture);
        EXPECT_EQ(detached.rect, sprite.rect);
    }
}

}  // namespace
}  // namespace pelmora
