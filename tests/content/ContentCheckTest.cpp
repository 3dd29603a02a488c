// The content checks on small broken asset trees: each fault must come out as a line naming
// the asset, or the checks of the shipped content would pass on anything.

#include "tests/content/ContentCheck.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora {
namespace {

// Each test gets its own asset tree, written by SetUp with faults planted in it and then loaded
// through the real catalogue loader. The tests share these faults: a new item or mapping here also
// changes what the other tests must expect, since most of them check the exact number of problems.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        // The 20 x 10 picture is cut into two 10 x 10 sprites, so positions 0 and 1 are valid and
        // hat_2, which asks for position 5, is out of range.
        folder.WritePng("assets/Items/Hats/hats.png", 20, 10);
        folder.Write("assets/Items/Hats/hats.json",
                     R"({"sprites":[{"x":0,"y":0,"w":10,"h":10},{"x":10,"y":0,"w":10,"h":10}]})");
        // The zero-width rectangle paints nothing, so this file loads as a texture whose pixels
        // are all transparent. That separates the blank-sprite check from the missing-file check.
        folder.Write("assets/Items/Hats/blank.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="0" height="0"/></svg>)");
        folder.WritePng("assets/Items/Socks/socks.png", 4, 4);
        folder.WritePng("assets/Items/Hair/front.png", 4, 4);
        // The seventh field is the sprite position, the eighth marks a symmetric pair and the
        // ninth a split pair with its back texture after it. Only hat_0 is sound: hat_1 misspells
        // its texture, hat_2 points past the sheet, hat_3 is blank, hair_0 has no back file and
        // socks_0 has no second sprite.
        folder.Write("assets/Catalogue/dressUpItems.txt",
                     "%Hair%\n"
                     "hair_0#0#front#0#False#True#0#False#True#back\n"
                     "%Hats%\n"
                     "hat_0#0#hats#0#False#True#0#False#False\n"
                     "hat_1#1#hatz#0#False#True#1#False#False\n"
                     "hat_2#2#hats#0#False#True#5#False#False\n"
                     "hat_3#3#blank#0#False#True#0#False#False\n"
                     "%Socks%\n"
                     "socks_0#0#socks#0#False#True#0#True#False\n");
        // Socks stands at list position 2 but claims group 3, the order fault. Shoes stands at
        // position 3 with the matching number 3, so its only fault is that the items text has no
        // such category.
        folder.Write("assets/Catalogue/dressUpMappings.json",
                     R"({"categoriesMappings":[{"categoryName":"Hair","index":0},{"categoryName":"Hats","index":1},
                         {"categoryName":"Socks","index":3},{"categoryName":"Shoes","index":3}]})");
        // The header %FrontHair contains "Hair", so Hair collects h_0 and f_0, two statuses for
        // its one item. Hats has the right count, four for four items, but its statuses 1, 0, 0, 2
        // start locked and end in a value that is not a status.
        folder.Write("assets/Catalogue/itemLockConfiguration.txt",
                     "%Hair\nh_0\n%FrontHair\nf_0\n%Hats\nh_1\nh_0\nh_0\nh_2\n%Socks\ns_0");
        // The root must be set after the files are written and before Load, which finds the
        // catalogue texts through it.
        Resources::SetRoot(folder.Path() / "assets");
        ParseOutcome<SalonCatalogue> loaded = SalonCatalogue::Load(Salon::DressUp);
        ASSERT_TRUE(loaded.value.has_value()) << loaded.error;
        catalogue = std::move(*loaded.value);
    }
    // The root and the log switch are process-wide, so both are put back for the tests that
    // follow. GoogleTest runs this even when the assertion in SetUp failed.
    void TearDown() override {
        Resources::SetRoot({});
        Log::SetStandardErrorEnabled(true);
    }

    // Matches a case-sensitive part of a line, so a test can leave out text that varies, such as
    // the temporary folder's path.
    static bool Mentions(const std::vector<std::string>& problems, std::string_view part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& problem) { return problem.find(part) != std::string::npos; });
    }
    // The order of the problems does not matter, but their number does, so an unforeseen extra
    // problem fails the test too. The expected parts must be distinct enough not to match the same
    // line, because one line can satisfy two of them.
    static void ExpectExactly(const std::vector<std::string>& problems, const std::vector<std::string>& expected) {
        for (const std::string& part : expected) EXPECT_TRUE(Mentions(problems, part)) << "no problem mentions: " << part;
        EXPECT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    }

    TemporaryFolder folder;
    SalonCatalogue catalogue;
};

TEST_F(ContentCheckTest, MissingMisnamedOutOfRangeAndBlankSpritesAreNamedByPath) {
    ExpectExactly(ContentCheck::ItemSprites(catalogue),
                  {"Hair item 0 (hair_0): Items/Hair/back: no sprites",
                   "Hats item 1 (hat_1): Items/Hats/hatz: no sprites",
                   "Hats item 2 (hat_2): Items/Hats/hats: sprite position 5 outside its 2 sprites",
                   "Hats item 3 (hat_3): Items/Hats/blank: sprite 0 is fully transparent",
                   // The right-hand sock would be the sprite after the only one.
                   "Socks item 0 (socks_0): Items/Socks/socks: sprite position 1 outside its 1 sprites"});
}

TEST_F(ContentCheckTest, GroupsOutOfOrderOrWithoutACategoryAreReported) {
    ExpectExactly(ContentCheck::CategoriesAndGroups(catalogue),
                  {"mapping at list position 2 (Socks) has group number 3",
                   "group 3 names category \"Shoes\", which Catalogue/dressUpItems does not define"});
}

TEST_F(ContentCheckTest, LockHeadersContainingAnotherCategoryAndMiscountedSectionsAreReported) {
    ExpectExactly(ContentCheck::LockSections(catalogue.lockConfigurationText, {&catalogue}),
                  {"lock header %FrontHair names no category",
                   "lock header %FrontHair also selects category Hair",
                   // Both sections reach Hair through the substring rule.
                   "category Hair has 2 lock statuses for 1 items",
                   "category Hats: its first item is locked",
                   "category Hats status 3 is 2"});
}

// The table leaves out more of the sound manager's names than the one checked here, so the test
// looks for chosen lines instead of using ExpectExactly.
TEST_F(ContentCheckTest, SoundTableGapsWrongCaseAndMissingFilesAreReported) {
    folder.Write("assets/Sounds/click.ogg", "OggS and the rest");
    // An OGG file starts with the bytes "OggS"; this one exists under the right name but starts
    // differently, so only a look at its content can tell.
    folder.Write("assets/Sounds/fake.ogg", "RIFF");
    const auto problems = ContentCheck::SoundTable(
        R"({"sounds":{"button":"Sounds/click","Button":"Sounds/click","idle":"Sounds/nothing","close":"Sounds/fake"},
            "default":"Sounds/click","shouts":[]})");
    for (const std::string_view part : {"sound camera: missing", "sound Button: not a name", "sound idle: Sounds/nothing resolves to no audio file",
                                        "fake.ogg is not an OGG file", "the shout list is empty"}) {
        EXPECT_TRUE(Mentions(problems, part)) << "no problem mentions: " << part;
    }
    // The lower-case spelling with its colon matters: the line about "Button" is expected and must
    // not count as a report on "button".
    EXPECT_FALSE(Mentions(problems, "sound button:")) << "a good entry was reported";
}

TEST_F(ContentCheckTest, ALinkOutOfTheAssetsIsReported) {
    folder.Write("outside/secret.png", "x");
    // A relative link target is resolved from the link's own folder, so two steps up from
    // assets/Items lead to the temporary folder and then into outside.
    std::filesystem::create_symlink("../../outside/secret.png", folder.Path() / "assets/Items/escape.png");
    ExpectExactly(ContentCheck::EscapingFiles(folder.Path() / "assets"), {"escape.png: resolves to"});
}

}  // namespace
}  // namespace pelmora
