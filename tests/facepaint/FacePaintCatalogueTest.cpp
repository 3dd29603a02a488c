#include "salons/facepaint/FacePaintCatalogue.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class FacePaintCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static switch that outlasts the test, which is why TearDown turns it on again; later
        // tests in the same process would otherwise run without this output.
        Log::SetStandardErrorEnabled(false);
        Resources::SetRoot(PELMORA_SOURCE_DIR "/assets");
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    static Item Design(std::string texture) {
        Item item;
        item.name = texture;
        item.textureName = std::move(texture);
        return item;
    }
    static Item FromSheet(std::string texture, int position) {
        Item item = Design(std::move(texture));
        item.isFromSprite = true;
        item.localIndex = position;
        return item;
    }

    // Hearts stands first and is therefore the fallback. Earrings holds one item that loads and
    // two that do not: position 40 lies beyond its sheet, and "missing" yields no texture.
    std::vector<Category> categories{
        {.name = "Hearts", .items = {Design("heart_0"), Design("heart_1")}},
        {.name = "Earrings", .items = {FromSheet("earrings", 3), FromSheet("earrings", 40), Design("missing")}},
    };
    // Group 1 names a category the catalogue lacks; group 3 sits at the wrong list position.
    std::vector<CategoryIndex> mappings{
        {.categoryName = "Earrings", .index = 0},
        {.categoryName = "Stickers", .index = 1},
        {.categoryName = "Hearts", .index = 2},
        {.categoryName = "Earrings", .index = 7},
    };
    // Built from the two lists above, which must stay declared before it, as members are
    // initialised in order of declaration.
    FacePaintCatalogue catalogue{categories, mappings};
    LogCapture capture;
};

TEST_F(FacePaintCatalogueTest, GroupsFindTheirCategoryByEntryOrByPositionAndFallBackToTheFirst) {
    // nameOfGroup comes from the entry whose index equals the group, nameAtPosition from the entry
    // at that place in the list, with nullopt when the list is too short.
    struct Case {
        int group;
        std::string nameOfGroup;
        std::optional<std::string> nameAtPosition;
        int categoryIndex;
        std::optional<std::string> videoCategory;
    };
    const std::vector<Case> cases{
        {0, "Earrings", "Earrings", 1, "Earrings"},
        // A mapped name the catalogue lacks falls back to the first category.
        {1, "Stickers", "Stickers", 0, "Hearts"},
        {2, "Hearts", "Hearts", 0, "Hearts"},
        // By entry the group is 7; by position 3 is that same entry.
        {3, "", "Earrings", 0, "Earrings"},
        {7, "Earrings", std::nullopt, 1, "Earrings"},
        // After a restart the group is -1; past the list there is no entry at all.
        {-1, "", std::nullopt, 0, "Hearts"},
        {10, "", std::nullopt, 0, "Hearts"},
    };
    // Group 3 shows the difference: no entry has index 3, so the category index falls back to 0,
    // while the video name follows position 3 and gives Earrings. Group 7 is the reverse, with an
    // entry but no such position.
    for (const Case& expected : cases) {
        SCOPED_TRACE("group " + std::to_string(expected.group));
        EXPECT_EQ(catalogue.CategoryNameOfGroup(expected.group), expected.nameOfGroup);
        EXPECT_EQ(catalogue.CategoryNameAtPosition(expected.group), expected.nameAtPosition);
        EXPECT_EQ(catalogue.MapToCategoryIndex(expected.group), expected.categoryIndex);
        EXPECT_EQ(catalogue.VideoCategoryName(expected.group), expected.videoCategory);
    }
    const std::vector<Category> none;
    // Without a category there is nothing to fall back to, hence nullopt.
    EXPECT_EQ(FacePaintCatalogue(none, mappings).VideoCategoryName(0), std::nullopt);
}

TEST_F(FacePaintCatalogueTest, SpritesComeFromTheSheetPositionOrTheWholeDesign) {
    const std::optional<Sprite> earring = catalogue.LoadSpriteAt(1, 0);
    ASSERT_TRUE(earring);
    EXPECT_EQ(earring->rect, Resources::LoadAllSprites("Items/Earrings/earrings").at(3).rect);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Items/Earrings/earrings"));

    const std::optional<Sprite> heart = catalogue.LoadSpriteAt("Hearts", 1);
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->rect.width, 512);
    EXPECT_TRUE(capture.Contains("LOAD PATH: Items/Hearts/heart_1 index 1"));
    EXPECT_TRUE(capture.Contains("INDEX 1LOCAL 0"));
    // An unknown name reads the first category.
    EXPECT_TRUE(catalogue.LoadSpriteAt("Crowns", 0));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(FacePaintCatalogueTest, MissingSpritesAndItemsGiveNoSpriteAndAnErrorLine) {
    EXPECT_FALSE(catalogue.LoadSpriteAt(1, 1));  // position 40 of a 6-sprite sheet
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NO SPRITE FOUND!"));
    capture.Clear();
    EXPECT_FALSE(catalogue.LoadSpriteAt(1, 2));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NULL: Items/Earrings/missing"));
    // Past the end and below zero, for each of the two indices in turn. The capture is cleared
    // before each attempt so that one error line can be counted exactly.
    for (const auto& [categoryIndex, itemIndex] : std::vector<std::pair<int, int>>{{5, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        capture.Clear();
        EXPECT_FALSE(catalogue.LoadSpriteAt(categoryIndex, itemIndex));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(catalogue.ItemAt(categoryIndex, itemIndex), nullptr);
    }
    // The name is known, so the fallback to the first category does not apply and the bad item
    // index yields no sprite.
    EXPECT_FALSE(catalogue.LoadSpriteAt("Hearts", 9));
}

}  // namespace
}  // namespace pelmora
