#include "rules/ItemSpriteLoader.h"

#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "rules/ItemDefinitionsReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora {
namespace {

// Reads the catalogue anew for each test. The loaders are built from this list inside the tests,
// after the extra categories have been added.
class ItemSpriteLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests cause errors on purpose, so these are kept off the console while the capture
        // still records them. The switch is shared by the whole program, which is why TearDown
        // turns it on again.
        Log::SetStandardErrorEnabled(false);
        Resources::SetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
        const std::optional<std::string> text = Resources::LoadText("Catalogue/dressUpItems");
        ASSERT_TRUE(text);
        categories = ItemDefinitionsReader([](const std::string&) { return std::vector<int>{}; })
                         .LoadItemsDeffinitions(*text, std::nullopt);
        // A category whose sheet is missing and one whose item points past its sheet.
        Item ghost;
        ghost.textureName = "ghosts";
        categories.push_back(Category{.name = "Ghosts", .items = {ghost}});
        Item farHat;
        farHat.textureName = "hats";
        farHat.isFromSprite = true;
        farHat.localIndex = 40;
        // A second category named "Hats", added at the end. A search by name finds the real one
        // first, so this one can be reached only by its position.
        categories.push_back(Category{.name = "Hats", .items = {farHat}});
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    // An unknown name makes value() throw, so a misspelt category fails the test and does not turn
    // into some other position.
    int Position(std::string_view name) const { return static_cast<int>(FindCategory(categories, name).value()); }
    static std::string NameOf(const ItemSpriteLoader::LoadedSprite& sprite) { return sprite ? sprite->name : "(none)"; }

    LogCapture capture;
    std::vector<Category> categories;
};

// Covers the lookup by position and by name, then the two kinds of item with more than one sprite.
// Sock item 4 starts at sprite 8, so its right-hand half is sprite 9; hair gives its front layer
// first and its back layer second.
TEST_F(ItemSpriteLoaderTest, PicksTheSpriteOfEachKindOfItem) {
    const ItemSpriteLoader loader(categories);
    EXPECT_EQ(NameOf(loader.LoadSpriteAt(Position("Hats"), 3)), "hats_3");
    EXPECT_EQ(NameOf(loader.LoadSpriteAt("Dresses", 9)), "dresses_9");
    // Socks sit two to an item: the left at the item's position, the right just after it.
    EXPECT_EQ(NameOf(loader.LoadSpriteAt(Position("Socks"), 4)), "socks_4_left");
    EXPECT_EQ(NameOf(loader.LoadSymetricSpriteAt(Position("Socks"), 4)), "socks_4_right");
    const auto hair = loader.LoadSpiltSpriteAt(Position("Hair"), 7);
    EXPECT_EQ(NameOf(hair[0]), "hairFront_7");
    EXPECT_EQ(NameOf(hair[1]), "hairBack_7");
    EXPECT_FALSE(capture.Contains("NULL: "));
}

// The optional number is added to the position in the reference: "Shoes#shoes#6" with 1 loads
// sprite 7, the right half of item 3.
TEST_F(ItemSpriteLoaderTest, ReferencesNameTheSameSpritesAsTheCatalogue) {
    EXPECT_EQ(NameOf(ItemSpriteLoader::LoadReferencedSprite("Shoes#shoes#6")), "shoes_3_left");
    EXPECT_EQ(NameOf(ItemSpriteLoader::LoadReferencedSprite("Shoes#shoes#6", 1)), "shoes_3_right");
    EXPECT_EQ(NameOf(ItemSpriteLoader::LoadReferencedSprite("Hair#hairBack#2")), "hairBack_2");
}

// A worn sprite gets a texture of its own, cut to the size of its cell, so its rectangle starts at
// 0, 0 and covers the whole texture. The sprite from the catalogue still refers to the full sheet.
// Code that handles both must not assume that they share a texture.
TEST_F(ItemSpriteLoaderTest, AWornItemHoldsOnlyItsOwnCellOfTheSheet) {
    const auto worn = ItemSpriteLoader::LoadReferencedSprite("Hair#hairBack#2");
    const auto inSheet = ItemSpriteLoader(categories).LoadSpiltSpriteAt(Position("Hair"), 2)[1];
    ASSERT_TRUE(worn && inSheet);
    ASSERT_NE(worn->texture, inSheet->texture);
    EXPECT_EQ(worn->texture->Width(), inSheet->rect.width);
    EXPECT_EQ(worn->texture->Height(), inSheet->rect.height);
    EXPECT_EQ(worn->rect, (PixelRect{0, 0, inSheet->rect.width, inSheet->rect.height}));
}

// Both lookups end in an EngineError, but only the one by position first logs the path it could
// not load.
TEST_F(ItemSpriteLoaderTest, AMissingSheetIsLoggedAndStopsTheLoad) {
    const ItemSpriteLoader loader(categories);
    EXPECT_THROW(loader.LoadSpriteAt(Position("Ghosts"), 0), EngineError);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NULL: Items/Ghosts/ghosts"));

    // Looked up by a name the catalogue lacks, the item comes from the first category but the
    // path keeps the name asked for; this loader writes no "NULL:" line.
    capture.Clear();
    EXPECT_THROW(loader.LoadSpriteAt("Capes", 0), EngineError);
    EXPECT_FALSE(capture.Contains("NULL: "));
}

// Two limits are tested: the number of items in a category and the number of sprites on its sheet.
// The added hat passes the first as item 0 of its category and fails the second, as its sprite 40
// lies past the end.
TEST_F(ItemSpriteLoaderTest, NothingIsReadPastTheEndOfAListOrASheet) {
    const ItemSpriteLoader loader(categories);
    const int farHats = static_cast<int>(categories.size()) - 1;
    EXPECT_THROW(loader.LoadSpriteAt(farHats, 0), EngineError);
    EXPECT_THROW(loader.LoadSpriteAt(Position("Hats"), 10), EngineError);
    EXPECT_THROW(loader.LoadSpriteAt(Position("Hats"), -1), EngineError);
    EXPECT_THROW(loader.LoadSpriteAt(static_cast<int>(categories.size()), 0), EngineError);
    // The last sock's right-hand sprite is the sheet's last; the last hat has none after it.
    EXPECT_NO_THROW(loader.LoadSymetricSpriteAt(Position("Socks"), 9));
    EXPECT_THROW(loader.LoadSymetricSpriteAt(Position("Hats"), 9), EngineError);
    for (const char* reference : {"Hats#hats#10", "Hats#hats", "Hats#hats#x", "", "Ghosts#ghosts#0"}) {
        EXPECT_THROW(ItemSpriteLoader::LoadReferencedSprite(reference), EngineError) << reference;
    }
    const std::vector<Category> none;
    // A name that is not found falls back to the first category. With an empty catalogue there is
    // no first one, and this has to throw as well.
    EXPECT_THROW(ItemSpriteLoader(none).LoadSpriteAt("Hats", 0), EngineError);
}

}  // namespace
}  // namespace pelmora
