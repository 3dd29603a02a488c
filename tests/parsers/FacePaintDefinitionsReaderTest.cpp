#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include "tests/parsers/QuietLogTest.h"
#include "tests/parsers/RecordingLockLoader.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class FacePaintDefinitionsReaderTest : public QuietLogTest {
protected:
    // The reader is new each time but the lock loader is the fixture's, so categoriesAsked would
    // go on growing over several calls in one test.
    std::vector<Category> Read(std::string_view text, const std::vector<ExcludeItems>& excluded = {}) {
        return FacePaintDefinitionsReader(locks.Loader()).LoadItemsDeffinitions(text, {"Masks", "Earrings"}, excluded);
    }

    struct Numbered {
        std::string textureName;
        int index;
        int lockType;
        bool operator==(const Numbered&) const = default;
    };
    // Keeps the items in the order they were read, so the comparisons check order as well as
    // values.
    static std::vector<Numbered> Numbering(const Category& category) {
        std::vector<Numbered> numbered;
        for (const Item& item : category.items) numbered.push_back({item.textureName, item.index, item.lockType});
        return numbered;
    }

    // The number after the underscore is the status: Masks has 0, 1, 0, 1 and Earrings has 1, 0.
    RecordingLockLoader locks{"%Masks\nm0_0\nm1_1\nm2_0\nm3_1\n%Earrings\ne0_1\ne1_0"};
};

TEST_F(FacePaintDefinitionsReaderTest, ItemsAreNumberedByPositionAndUnwantedSectionsHidden) {
    // Field 1 is not read here: the position decides, whatever the line says.
    const std::vector<Category> categories = Read(
        "%Masks%\n"
        "tiger#7#tiger#0#True#False\n"
        "cat#x#cat#0#False#False\n"
        "%Stickers%\n"
        "star#0#star#0#False#False\n"
        "%Earrings%\n"
        "pearl#0#pearl#0#False#True#2\n");
    ASSERT_EQ(categories.size(), 2u);
    // The 7 and the x in field 1 leave no trace: tiger is first and takes index 0 with status 0,
    // cat is second and takes index 1 with status 1.
    EXPECT_EQ(Numbering(categories[0]), (std::vector<Numbered>{{"tiger", 0, 0}, {"cat", 1, 1}}));
    EXPECT_TRUE(categories[0].items[0].isFrontMask);
    EXPECT_EQ(categories[1].name, "Earrings");
    EXPECT_EQ(Numbering(categories[1]), (std::vector<Numbered>{{"pearl", 0, 1}}));
    EXPECT_EQ(categories[1].items[0].localIndex, 2);
    // Stickers is not among the wanted categories, so its statuses are never asked for.
    EXPECT_EQ(locks.categoriesAsked, (std::vector<std::string>{"Masks", "Earrings"}));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(FacePaintDefinitionsReaderTest, ExcludedTextureGivesItsPositionAndLockToTheNext) {
    const std::vector<Category> categories = Read(
        "%Masks%\n"
        "tiger#0#tiger#0#False#False\n"
        "skull#1#skull#0#False#False\n"
        "cat#2#cat#0#False#False\n"
        "%Earrings%\n"
        "skull#0#skull#0#False#False\n",
        {ExcludeItems{.categoryName = "Masks", .textureName = {"bat", "skull"}}});
    // Masks' statuses are 0, 1, 0, 1: cat takes the 1 that skull would have taken.
    EXPECT_EQ(Numbering(categories[0]), (std::vector<Numbered>{{"tiger", 0, 0}, {"cat", 1, 1}}));
    // The exclusion names Masks only.
    EXPECT_EQ(Numbering(categories[1]), (std::vector<Numbered>{{"skull", 0, 1}}));
}

TEST_F(FacePaintDefinitionsReaderTest, TenFieldsWithSplitFlags) {
    const std::vector<Category> categories = Read("%Masks%\nhair#0#front#0#False#True#3#True#True#back\n");
    const Item& item = categories.at(0).items.at(0);
    EXPECT_TRUE(item.isSplitPair);
    // Field 7 says symmetric and field 8 says split; with both True the split wins.
    EXPECT_FALSE(item.isSymmetricPair);
    EXPECT_EQ(item.splitTextureName, "back");
    EXPECT_EQ(item.localIndex, 3);
}

TEST_F(FacePaintDefinitionsReaderTest, EmptyOrShortLockListsLeaveItemsFree) {
    RecordingLockLoader fewStatuses("%Masks\nm0_1");
    const std::vector<Category> categories =
        FacePaintDefinitionsReader(fewStatuses.Loader())
            .LoadItemsDeffinitions("%Masks%\na#0#a#0#False#False\nb#0#b#0#False#False\nc#0#c#0#False#False\n"
                                   "%Earrings%\ne#0#e#0#False#False\n",
                                   {"Masks", "Earrings"}, {});
    EXPECT_EQ(Numbering(categories.at(0)), (std::vector<Numbered>{{"a", 0, 1}, {"b", 1, 0}, {"c", 2, 0}}));
    EXPECT_EQ(Numbering(categories.at(1)), (std::vector<Numbered>{{"e", 0, 0}}));
    // Items b and c both lie past the end of Masks' single status, and Earrings has none at all,
    // yet there is one warning in total.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(FacePaintDefinitionsReaderTest, RepeatedHeaderContinuesTheCategorysOwnNumbering) {
    const std::vector<Category> categories = Read(
        "%Masks%\n"
        "tiger#0#tiger#0#False#False\n"
        "%Earrings%\n"
        "pearl#0#pearl#0#False#False\n"
        "ring#0#ring#0#False#False\n"
        "%Masks%\n"
        "cat#0#cat#0#False#False\n");
    // Had the two Earrings items counted, cat would have index 3. Its lock type 1 is Masks' second
    // status; Earrings' second is 0, so the lists are kept apart too.
    EXPECT_EQ(Numbering(categories.at(0)), (std::vector<Numbered>{{"tiger", 0, 0}, {"cat", 1, 1}}));
}

TEST_F(FacePaintDefinitionsReaderTest, InvalidDataIsReportedAndKeepsWhatWasRead) {
    const std::vector<Category> categories = Read(
        "%Masks%\n"
        "tiger#0#tiger#0#False#False\n"
        "cat#1#cat#zero#False#False\n"
        "owl#2#owl#0#False#False\n");
    // The owl line is well formed but comes after the bad one, so it is not read.
    EXPECT_EQ(Numbering(categories.at(0)), (std::vector<Numbered>{{"tiger", 0, 0}}));
    // Lines count from 1 with the header included, fields count from 0: "zero" is the fourth field
    // of the third line.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "face-paint definitions line 3: field 3 (number) \"zero\""));
}

}  // namespace
}  // namespace pelmora
