/*
 * Checks a texture's change tracking, which is its dirty rectangle, revision and id, and the
 * length rule for its pixel buffer.
 */
#include "engine/resources/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace pelmora {
namespace {

TEST(TextureTest, DirtyAreaGrowsUntilTakenAndIsClippedToTheTexture) {
    Texture texture(64, 32);
    EXPECT_EQ(texture.TakeDirty(), (PixelRect{0, 0, 64, 32}));
    EXPECT_TRUE(texture.TakeDirty().IsEmpty());

    texture.MarkDirty({-10, 5, 20, 4});
    texture.MarkDirty({50, 28, 30, 30});
    // One rectangle covers both marks: x from -10 to 80 and y from 5 to 58, clipped to 64 by 32.
    // That leaves y from 5 to 32, a height of 27.
    EXPECT_EQ(texture.TakeDirty(), (PixelRect{0, 5, 64, 27}));
}

TEST(TextureTest, RevisionCountsChangesAndIdsAreUnique) {
    Texture first(4, 4);
    Texture second(4, 4);
    EXPECT_NE(first.Id(), second.Id());
    const auto before = first.Revision();
    first.MarkDirty({0, 0, 1, 1});
    EXPECT_EQ(first.Revision(), before + 1);
}

TEST(TextureTest, ACopyIsANewTextureForCaches) {
    Texture original(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    original.TakeDirty();
    Texture copy = original;
    EXPECT_NE(copy.Id(), original.Id());
    EXPECT_TRUE(std::equal(copy.Pixels().begin(), copy.Pixels().end(), original.Pixels().begin()));
    // The original's area was already taken, yet the copy starts wholly dirty.
    EXPECT_EQ(copy.TakeDirty(), (PixelRect{0, 0, 2, 1}));
}

TEST(TextureTest, PixelBufferOfTheWrongLengthIsRefused) {
    // 2 by 2 pixels at four bytes each need 16.
    EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_EQ(Texture(2, 2, std::vector<std::uint8_t>(16)).Pixels().size(), 16u);
}

}  // namespace
}  // namespace pelmora
