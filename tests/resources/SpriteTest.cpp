/*
 * Checks two ways of narrowing a sprite, on textures small enough to work out by hand. Detached
 * copies a cell's pixels into a texture of its own, so the big sheet can be freed; OpaquePart
 * keeps the texture and shrinks the rectangle to the pixels whose alpha isn't zero. Both hand the
 * sprite back unchanged when there is nothing to narrow.
 */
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
    // Watches the sheet without keeping it alive. The cell holds the one owning pointer, so
    // clearing it frees the sheet unless the detached sprite still refers to it.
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
    // The cell covers x 1 to 2 and y 1 to 2, read row by row: (1,1), (2,1), (1,2), (2,2), each
    // followed by the fixed 7 and 255.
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
    // The third rectangle ends at x = 3 + 2 = 5 on a sheet 4 wide. Such cells must come back with
    // the very same texture pointer, not with a clipped copy.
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

// An 8 x 6 clear picture with a motif: opaque pixels at (2, 1) and (5, 3), a faint one at (3, 4).
std::shared_ptr<Texture> MotifOnClearCanvas() {
    std::vector<std::uint8_t> pixels(8 * 6 * 4, 0);
    const auto paint = [&pixels](int x, int y, std::uint8_t alpha) {
        // Sets alpha alone, the fourth byte of a pixel: (2, 1) lands at (1 * 8 + 2) * 4 + 3 = 43.
        // The colour stays zero, so only alpha can tell what shows.
        pixels[(static_cast<std::size_t>(y) * 8 + static_cast<std::size_t>(x)) * 4 + 3] = alpha;
    };
    paint(2, 1, 255);
    paint(5, 3, 255);
    paint(3, 4, 1);
    return std::make_shared<Texture>(8, 6, std::move(pixels));
}

TEST(SpriteTest, TheOpaquePartHoldsEveryPixelThatShowsAndNothingAround) {
    Sprite design;
    design.texture = MotifOnClearCanvas();
    design.rect = {0, 0, 8, 6};
    design.name = "star_0";
    const Sprite motif = design.OpaquePart();
    // x runs from 2 to 5 and y from 1 to 4, so both sides are 4. Row 4 counts only because of the
    // pixel with alpha 1; skipping faint pixels would give a height of 3.
    EXPECT_EQ(motif.rect, (PixelRect{2, 1, 4, 4}));
    EXPECT_EQ(motif.texture, design.texture);
    EXPECT_EQ(motif.name, "star_0");

    // A cell of the sheet keeps to its own pixels.
    design.rect = {4, 0, 4, 6};
    // The result is in sheet coordinates, not relative to the cell: x stays 5 rather than 1.
    EXPECT_EQ(design.OpaquePart().rect, (PixelRect{5, 3, 1, 1}));
    // Nothing shows: the cell as it is.
    design.rect = {6, 0, 2, 6};
    EXPECT_EQ(design.OpaquePart().rect, (PixelRect{6, 0, 2, 6}));
}

}  // namespace
}  // namespace pelmora
