// The game state that crosses scenes: one live instance, the outfit reset and the lock statuses.

#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "kit/PreloadScript.h"
#include "rules/GlobalVariables.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Gives each test a new harness with the loading scene already started, which is where the
// GlobalVariables instance comes from.
class GlobalVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static that keeps what an earlier test named. Pointing it at the loading scene itself
        // means a timed change of scene would lead back here.
        PreloadScript::nextScene = "PreloadScene";
        ASSERT_TRUE(harness.LoadScene("PreloadScene"));
        ASSERT_NE(GlobalVariables::Instance, nullptr);
    }

    // Relies on SetUp having found an instance; it doesn't check again.
    GlobalVariables& Globals() { return *GlobalVariables::Instance; }

    Harness harness;
};

TEST_F(GlobalVariablesTest, ACopyInALaterSceneLeavesTheInstanceAndItsDataAlone) {
    GlobalVariables& first = Globals();
    // Persistence is what keeps the reference valid across the scene load below.
    EXPECT_TRUE(harness.GetEngine().IsPersistent(first.GetSceneObject()));
    EXPECT_EQ(GlobalVariables::applicationID, "com.vornique.pelmora");
    first.dress = "Dresses#dresses#3";
    first.UnlockVideoItem("Hats", 2);

    ASSERT_TRUE(harness.LoadScene("PreloadScene"));

    EXPECT_EQ(GlobalVariables::Instance, &first);
    EXPECT_EQ(first.dress, "Dresses#dresses#3");
    ASSERT_EQ(first.listOfItemsUnlockedByVideo.size(), 1u);
    // Looks in the active scene, so it finds the object that the second load built, not the
    // persistent one.
    SceneObject* copyObject = harness.GetEngine().ActiveScene().Find("GlobalVariables");
    ASSERT_NE(copyObject, nullptr);
    auto* copy = copyObject->GetComponent<GlobalVariables>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &first);
    EXPECT_FALSE(copyObject->IsDestroyed());
    // A frame later the copy is still there: it is an ordinary object, not a removed duplicate.
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().ActiveScene().Find("GlobalVariables"), copyObject);
}

TEST_F(GlobalVariablesTest, ResetEmptiesOnlyTheOutfit) {
    GlobalVariables& globals = Globals();
    globals.skin = 2;
    globals.mode = 1;
    // Filled with something other than zeros and checked by size afterwards, so a reset that
    // emptied the mask would show.
    globals.faceMask.assign(16, 7);
    globals.UnlockVideoItem("Hats", 2);
    globals.UnlockVideoItem("Hats", 2);
    // The twelve outfit slots, filled through pointers so that none is empty before the reset. The
    // loop after it repeats the list, so a new slot belongs in both.
    for (std::string* slot : {&globals.hat, &globals.earrring, &globals.necklace, &globals.backHair,
                              &globals.frontHair, &globals.corrset, &globals.skirt, &globals.dress, &globals.sock,
                              &globals.shoe, &globals.bracelet, &globals.bag}) {
        *slot = "Category#texture#1";
    }

    globals.ResetGirlSettings();

    for (const std::string* slot : {&globals.hat, &globals.earrring, &globals.necklace, &globals.backHair,
                                    &globals.frontHair, &globals.corrset, &globals.skirt, &globals.dress,
                                    &globals.sock, &globals.shoe, &globals.bracelet, &globals.bag}) {
        EXPECT_EQ(*slot, "");
    }
    EXPECT_EQ(globals.skin, 2);
    EXPECT_EQ(globals.mode, 1);
    EXPECT_EQ(globals.faceMask.size(), 16u);
    // The list only grows: the same unlock twice is two entries.
    EXPECT_EQ(globals.listOfItemsUnlockedByVideo,
              (std::vector<ItemVideoUnlock>{{"Hats", 2}, {"Hats", 2}}));
}

TEST_F(GlobalVariablesTest, EachLoadReplacesTheStatusesOfTheCategoryBefore) {
    GlobalVariables& globals = Globals();
    // A '%' line opens a category, and the number ending each line below it is a status: Masks
    // gives 0 and 1, and the 1 under Stickers stays out.
    globals.itemLockConfiguration = "#lock states\n%Masks\nmask01_0\nmask02_1\n%Stickers\nsticker01_1";

    globals.LoadItemsLockConfiguration("Masks");
    EXPECT_EQ(globals.itemsLockStatuses, (std::vector<int>{0, 1}));
    // The text has no Hats section. The list must end up empty rather than keep the 0 and 1 of
    // Masks, and the category changes all the same.
    globals.LoadItemsLockConfiguration("Hats");
    EXPECT_TRUE(globals.itemsLockStatuses.empty());
    EXPECT_EQ(globals.currentCategory, "Hats");

    // No configuration at all, unlike a missing category, is logged as an error.
    globals.itemLockConfiguration.reset();
    globals.LoadItemsLockConfiguration("Masks");
    EXPECT_TRUE(globals.itemsLockStatuses.empty());
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "no item lock configuration"));
}

TEST_F(GlobalVariablesTest, TheSceneGivesTheShippedLockConfiguration) {
    Globals().LoadItemsLockConfiguration("Hats");
    // The test sets no configuration itself, so these ten statuses can only come from what the
    // scene supplied.
    EXPECT_EQ(Globals().itemsLockStatuses.size(), 10u);
}

// Items without a section are free, as the grammar says; a text that frees them says so in a
// line naming its file, once for a text with no section at all (a zeroed file).
TEST_F(GlobalVariablesTest, ALockTextThatFreesACategoryOrEverythingSaysSoNamingItsFile) {
    GlobalVariables& globals = Globals();
    EXPECT_EQ(globals.itemLockConfigurationName, "Catalogue/itemLockConfiguration.txt");
    globals.itemLockConfiguration = "%Masks\nmask01_1";
    globals.LoadItemsLockConfiguration("Masks");
    globals.LoadItemsLockConfiguration("Hats");
    EXPECT_EQ(harness.Log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(harness.Log().Contains(
        LogLevel::Warning, "Catalogue/itemLockConfiguration.txt has no section for category \"Hats\"; all its items are free"));

    globals.itemLockConfiguration = std::string(64, '\0');
    globals.LoadItemsLockConfiguration("Masks");
    globals.LoadItemsLockConfiguration("Hats");
    EXPECT_TRUE(globals.itemsLockStatuses.empty());
    EXPECT_EQ(harness.Log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Warning, "Catalogue/itemLockConfiguration.txt holds no category section, so no "
                                                          "locks are configured: every item is free"));
}

TEST_F(GlobalVariablesTest, DisableLogMessageSilencesTheLog) {
    EXPECT_EQ(SendMessage(Globals().GetSceneObject(), "DisableLog", "any"), 1);
    EXPECT_FALSE(Log::IsEnabled());
    // The log switch is static too; left off, it would silence the log for tests that run later in
    // this process.
    Log::SetEnabled(true);
}

}  // namespace
}  // namespace pelmora
