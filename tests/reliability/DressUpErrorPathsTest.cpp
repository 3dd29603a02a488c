// Each fault the dress-up salon names, met in the real scene with bad catalogue or game-state
// data; afterwards the salon must still dress the girl and let her leave.

#include "engine/core/Log.h"
#include "kit/DressUpLogic.h"
#include "rules/GlobalVariables.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "tests/reliability/AssetsOverlay.h"
#include "tests/reliability/DressUpPlayer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pelmora {
namespace {

constexpr std::string_view catalogueFile = "Catalogue/dressUpItems.txt";

constexpr std::string_view mappingsFile = "Catalogue/dressUpMappings.json";

// A shipped text with pieces of it changed; each piece must be there.
std::string ShippedWith(std::string_view file, std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
    std::string text = AssetsOverlay::ShippedText(file);
    for (const auto& change : changes) {
        const std::size_t at = text.find(change.first);
        if (at == std::string::npos) {
            ADD_FAILURE() << file << " has no \"" << change.first << "\"";
            continue;
        }
        text.replace(at, change.first.size(), change.second);
    }
    return text;
}

class DressUpErrorPathsTest : public ::testing::Test {
protected:
    // A fresh harness on the overlay, once the test has changed what it needs.
    void Start() {
        harness.emplace(HarnessOptions{.assetsFolder = overlay.Root()});
        player.emplace(*harness);
        ASSERT_TRUE(player->Enter());
    }
    int Failures() { return harness->GetEngine().CaughtFailures(); }
    GlobalVariables& State() const { return *GlobalVariables::Instance; }

    AssetsOverlay overlay;
    std::optional<Harness> harness;
    std::optional<DressUpPlayer> player;
};

TEST_F(DressUpErrorPathsTest, AMissingItemTextureEndsThePreviewsAtItsGroupAndOnlyItsListStaysShut) {
    overlay.Replace(catalogueFile, ShippedWith(catalogueFile, {{"hats_0#0#hats#", "hats_0#0#hatsGone#"}}));
    Start();
    EXPECT_TRUE(harness->Log().Contains(LogLevel::Error, "NULL: Items/Hats/hatsGone"));
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(player->PreviewOf(0), "hairBack_0");
    EXPECT_EQ(player->PreviewOf(1), "(none)");
    // The previews after the failing one are never reached.
    EXPECT_EQ(player->PreviewOf(2), "(none)");

    EXPECT_FALSE(player->OpenList(1));
    EXPECT_EQ(Failures(), 2);
    player->PlaysOn();
}

TEST_F(DressUpErrorPathsTest, ASpritePositionOutsideItsSheetStopsTheOperationAndKeepsWhatItDidBefore) {
    // Hat 5 points past the hat sheet; the last socks start on the sheet's last sprite, so their
    // right-hand sock lies past its end.
    overlay.Replace(catalogueFile, ShippedWith(catalogueFile, {{"hats_5#5#hats#0#False#True#5#", "hats_5#5#hats#0#False#True#99#"},
                                                  {"socks_9#9#socks#0#False#True#18#", "socks_9#9#socks#0#False#True#19#"}}));
    Start();
    ASSERT_EQ(Failures(), 0);

    EXPECT_FALSE(player->OpenList(1));
    EXPECT_EQ(Failures(), 1);
    EXPECT_TRUE(harness->Log().Contains(LogLevel::Error, "sprite 99 of Items/Hats/hats does not exist"));
    // The no-item button, the five hats before the bad one and its own button, made before its
    // picture was asked for, stay.
    EXPECT_EQ(player->ListButtons().size(), 7u);

    ASSERT_TRUE(player->Choose(5, 10));
    EXPECT_EQ(Failures(), 2);
    // The loads come before any change: nothing is worn and the list stays open.
    EXPECT_EQ(State().sock, "");
    EXPECT_EQ(DressUpPlayer::Shows(player->Girl().sockLeft), "empty");
    EXPECT_TRUE(player->Controller().itemsListHolder->ActiveSelf());
    player->PlaysOn();
}

TEST_F(DressUpErrorPathsTest, ABadCatalogueLineEndsTheReadingAndKeepsWhatWasReadBeforeIt) {
    overlay.Replace(catalogueFile, ShippedWith(catalogueFile, {{"hats_5#5#hats#", "hats_5#five#hats#"}}));
    Start();
    EXPECT_EQ(Failures(), 0);
    EXPECT_TRUE(harness->Log().Contains(LogLevel::Error, "line"));
    ASSERT_EQ(player->Controller().categories.size(), 2u);
    EXPECT_EQ(player->Controller().categories[1].items.size(), 5u);

    ASSERT_TRUE(player->Choose(1, 5));
    EXPECT_EQ(State().hat, "Hats#hats#4");
    // Corsets come after the bad line: their list holds only the no-item button.
    ASSERT_TRUE(player->OpenList(2));
    EXPECT_EQ(player->ListButtons().size(), 1u);
    ASSERT_TRUE(harness->Tap("CloseItemsButton"));
    EXPECT_TRUE(player->LeaveForHome());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(DressUpErrorPathsTest, AnOutfitReferenceThatCannotBeShownEndsTheRedrawAtItsSlot) {
    for (const std::string_view necklace :
         {"Necklaces#necklaces", "Necklaces#necklaces#2#3", "Necklaces#necklaces#two", "Necklaces#necklaces#99"}) {
        SCOPED_TRACE(necklace);
        Start();
        State().hat = "Hats#hats#1";
        State().necklace = std::string(necklace);
        State().bag = "Bags#bags#2";
        ASSERT_TRUE(player->Enter());
        EXPECT_EQ(Failures(), 1);
        // Hat comes before the necklace in the redraw, the bag after it.
        EXPECT_EQ(DressUpPlayer::Shows(player->Girl().hat), "hats_1");
        EXPECT_EQ(DressUpPlayer::Shows(player->Girl().bag), "empty");
        // Nothing the player chose is lost.
        EXPECT_EQ(State().necklace, necklace);
        EXPECT_EQ(State().bag, "Bags#bags#2");
        player->PlaysOn();
    }
}

TEST_F(DressUpErrorPathsTest, AGroupNumberThatIsNoWholeNumberRefusesTheMappingsAndTheSalonStaysUsable) {
    // Cast to int, these used to land in some group: 1.5 and 2^32 + 1 in group 1.
    for (const std::string_view number : {"1.5", "4294967297", "-2147483649", "1e20", "\"1\""}) {
        SCOPED_TRACE(number);
        overlay.Replace(mappingsFile, ShippedWith(mappingsFile, {{"\"index\": 1\n", std::string("\"index\": ") + std::string(number) + "\n"}}));
        Start();
        EXPECT_TRUE(harness->Log().Contains(LogLevel::Error, "Catalogue/dressUpMappings.json cannot be read"));
        EXPECT_TRUE(player->Controller().categoriesMappings.empty());
        ASSERT_TRUE(player->OpenList(3));
        EXPECT_EQ(player->ListButtons().size(), 1u);
        ASSERT_TRUE(harness->Tap("CloseItemsButton"));
        EXPECT_TRUE(player->LeaveForHome());
        EXPECT_EQ(Failures(), 0);
    }
}

TEST_F(DressUpErrorPathsTest, MappingsThatCannotBeUsedSayWhichFileAndTheSalonStaysUsable) {
    const std::string shipped = AssetsOverlay::ShippedText(mappingsFile);
    struct Case {
        const char* story;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"an unknown category", ShippedWith(mappingsFile, {{"\"Hats\"", "\"Hatz\""}}),
         "Catalogue/dressUpMappings.json: group 1 names category \"Hatz\", of which Catalogue/dressUpItems.txt has no section"},
        {"a 10 MB value", ShippedWith(mappingsFile, {{"\"Hats\"", "\"" + std::string(10 << 20, 'H') + "\""}}),
         "Catalogue/dressUpMappings.json: group 1 names category \"HHHH"},
        {"a path that would leave the items", ShippedWith(mappingsFile, {{"\"Hats\"", "\"../../Hats\""}}),
         "Catalogue/dressUpMappings.json: group 1 names category \"../../Hats\""},
        {"a truncated file", shipped.substr(0, shipped.size() / 2),
         "Catalogue/dressUpMappings.json cannot be read; the salon offers no groups: the text is not JSON: "},
        // Found by the fuzzer: the parser reports such a number as out of range, not as a syntax error.
        {"a number too large for any type", ShippedWith(mappingsFile, {{"\"index\": 1\n", "\"index\": 888e88888828\n"}}),
         "Catalogue/dressUpMappings.json cannot be read; the salon offers no groups: the text is not JSON: "},
    };
    for (const Case& mappings : cases) {
        SCOPED_TRACE(mappings.story);
        overlay.Replace(mappingsFile, mappings.text);
        Start();
        EXPECT_TRUE(harness->Log().Contains(mappings.line));
        EXPECT_FALSE(harness->Log().Contains("discarded"));
        EXPECT_TRUE(player->LeaveForHome());
        EXPECT_EQ(Failures(), 0);
    }
}

}  // namespace
}  // namespace pelmora
