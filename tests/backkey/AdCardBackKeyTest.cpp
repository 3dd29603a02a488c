// The back key while a rewarded video card shows, pressed as a child does in the real item
// salons: the card keeps it, the item list behind stays open, and the video watched to the end
// unlocks its item whichever way the reward arrives.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kit/ItemController.h"
#include "kit/PreloadScript.h"
#include "rules/AdvertisingSystem.h"
#include "rules/GlobalVariables.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

struct RewardCase {
    const char* scene;
    const char* controllerObject;
    int group;
    RewardTiming timing;
};

void PrintTo(const RewardCase& rewardCase, std::ostream* out) { *out << rewardCase.scene; }

std::string CaseName(const ::testing::TestParamInfo<RewardCase>& info) {
    return std::string(info.param.scene) + (info.param.timing == RewardTiming::BeforeClose ? "RewardBeforeClose" : "RewardAfterClose");
}

class AdCardBackKeyTest : public ::testing::TestWithParam<RewardCase> {
protected:
    void SetUp() override {
        PreloadScript::nextScene.reset();
        // As in a window: a finished video waits for the player to close it.
        AdvertisingSetup setup = AdvertisingSetup::Overlay(harness.GetEngine(), false);
        setup.outcomes.rewardTiming = GetParam().timing;
        AdvertisingSystem& advertising = harness.GetEngine().AddSystem<AdvertisingSystem>(std::move(setup));
        // The agreement was accepted on an earlier launch.
        advertising.Sdk().Start(advertising.Settings(), nullptr);
        ASSERT_TRUE(harness.LoadScene(GetParam().scene));
        harness.StepFrames(1);
    }

    SceneObject& ItemsList() {
        SceneObject* holder = harness.Find(GetParam().controllerObject);
        if (auto* salon = holder ? holder->GetComponent<FacePaintSalonController>() : nullptr) return *salon->itemsListHolder;
        auto* salon = holder ? holder->GetComponent<DressUpSalonConroller>() : nullptr;
        if (!salon) throw std::runtime_error("no salon controller");
        return *salon->itemsListHolder;
    }
    bool IsListOpen() { return ItemsList().IsActiveInHierarchy(); }
    // The first entry of the open list that shows a lock.
    ItemController* LockedEntry() {
        for (SceneObject* child : ItemsList().GetChild(0)->GetChild(0)->Children()) {
            auto* entry = child->IsDestroyed() ? nullptr : child->GetComponent<ItemController>();
            if (entry && entry->lockIcon && entry->lockIcon->ActiveSelf()) return entry;
        }
        return nullptr;
    }
    SceneObject* Card() { return harness.Find("RewardedVideoCard"); }
    bool CardOffersClose() {
        SceneObject* card = Card();
        SceneObject* close = card ? card->FindChild("Card")->FindChild("Close") : nullptr;
        return close && close->ActiveSelf();
    }

    Harness harness;
};

TEST_P(AdCardBackKeyTest, TheCardKeepsTheBackKeyAndTheWatchedVideoUnlocksItsItem) {
    ASSERT_TRUE(harness.Tap("GroupButton" + std::to_string(GetParam().group)));
    harness.StepSeconds(1.0);
    ASSERT_TRUE(IsListOpen());
    ItemController* locked = LockedEntry();
    ASSERT_NE(locked, nullptr);
    const int lockedIndex = locked->index;
    ASSERT_TRUE(harness.Tap(locked->GetSceneObject()));
    ASSERT_NE(Card(), nullptr) << "a loaded video plays for the locked item";

    // Mid-video: the press belongs to the card, which plays on; nothing behind it moves.
    harness.StepSeconds(3.0);
    harness.PressBack();
    harness.StepFrames(2);
    EXPECT_NE(Card(), nullptr);
    EXPECT_TRUE(IsListOpen());
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), GetParam().scene);

    ASSERT_TRUE(harness.RunUntil([&] { return CardOffersClose(); }, 30.0));
    harness.PressBack();
    harness.StepFrames(2);
    EXPECT_EQ(Card(), nullptr) << "back closes the finished video";
    EXPECT_TRUE(IsListOpen()) << "the same press does not close the list too";
    ASSERT_EQ(GlobalVariables::Instance->listOfItemsUnlockedByVideo.size(), 1u);
    EXPECT_EQ(GlobalVariables::Instance->listOfItemsUnlockedByVideo[0].itemIndex, lockedIndex);
    EXPECT_EQ(LockedEntry() == nullptr || LockedEntry()->index != lockedIndex, true) << "its lock is gone";

    // With the card gone the back key is the scene's again.
    harness.PressBack();
    harness.StepFrames(1);
    EXPECT_FALSE(IsListOpen());
}

INSTANTIATE_TEST_SUITE_P(
    ItemSalons, AdCardBackKeyTest,
    ::testing::Values(RewardCase{"FacePaintSalon", FacePaintSalonController::objectName, 0, RewardTiming::BeforeClose},
                      RewardCase{"FacePaintSalon", FacePaintSalonController::objectName, 0, RewardTiming::AfterClose},
                      RewardCase{"DressUp", "DressUpSalonController", 1, RewardTiming::BeforeClose},
                      RewardCase{"DressUp", "DressUpSalonController", 1, RewardTiming::AfterClose}),
    CaseName);

}  // namespace
}  // namespace pelmora
