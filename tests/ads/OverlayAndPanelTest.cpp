/*
 * Drives the drawn ad cards through taps on their buttons and checks what the player sees and what
 * the salon gets. Start brings each OverlayTest to the same point, with a rewarded video on
 * screen: SDK started, splash skipped, video loaded and shown. The flag it passes to the presenter
 * decides whether a finished video waits for Close or goes by itself. The last test does without
 * the fixture to see which presenter is used when none is installed.
 */
#include "tests/ads/AdTestWorld.h"

#include "platform/ads/OverlayAdPresenter.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmora {
namespace {

// A salon stand-in whose cards are drawn on the overlay and tapped like a finger would.
class OverlayTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros need it. The order matters: the video is shown only
    // once it is held, as ShowRewardAd without one grants the reward at once.
    void Start(SimulatedAdOutcomes outcomes, bool closesFinishedVideos) {
        world = std::make_unique<AdTestWorld>(AdTestOptions{
            .outcomes = std::move(outcomes),
            .presenter = [this, closesFinishedVideos](Engine& engine) {
                auto made = std::make_unique<OverlayAdPresenter>(engine, closesFinishedVideos);
                // The engine's ad system takes ownership of the presenter, so this pointer is
                // valid only as long as world lives.
                overlay = made.get();
                return made;
            }});
        world->LoadScene("DressUp");
        world->Manager().init();
        ASSERT_TRUE(world->RunUntil([&] { return overlay->CardObject(AdCardKind::Splash) != nullptr; }, 1));
        ASSERT_TRUE(world->Tap("AdOverlay/SplashCard/Skip"));
        world->StepFrames(1);
        ASSERT_EQ(overlay->CardObject(AdCardKind::Splash), nullptr);
        world->Manager().LoadRewardAd();
        ASSERT_TRUE(world->RunUntil([&] { return world->Manager().HeldRewardAd() != nullptr; }, 1));
        world->Manager().ShowRewardAd();
        world->StepFrames(1);
    }

    SceneObject& VideoCard() {
        SceneObject* card = overlay->CardObject(AdCardKind::RewardedVideo);
        if (!card) throw std::logic_error("no video card up");
        return *card;
    }

    std::string Countdown() { return TextOf(VideoCard().Find("Card/Countdown")); }

    std::unique_ptr<AdTestWorld> world;
    OverlayAdPresenter* overlay = nullptr;
};

TEST_F(OverlayTest, VideoCardCountsDownThenItsCloseTapGrantsTheReward) {
    SimulatedAdOutcomes outcomes;
    // With the reward sent after the close, the count can stay 0 while the finished card waits,
    // which ties the unlock to the tap on Close.
    outcomes.rewardTiming = RewardTiming::AfterClose;
    Start(outcomes, false);
    SceneObject& card = VideoCard();
    EXPECT_TRUE(world->GetEngine().IsPersistent(card));
    EXPECT_EQ(TextOf(card.Find("Card/Title")), "Pelmora preview");
    EXPECT_FALSE(card.Find("Card/Close")->ActiveSelf());
    // One second at a time, none skipped.
    for (int seconds = 15; seconds >= 1; --seconds) {
        EXPECT_EQ(Countdown(), std::to_string(seconds));
        world->StepSeconds(1);
    }
    // The loop has used up the 15 seconds in 15 steps, from reading 15 before the first to reading
    // 1 before the last; the extra half second gets clear of the boundary.
    world->StepSeconds(0.5);
    EXPECT_EQ(Countdown(), "All done!");
    EXPECT_FALSE(card.Find("Card/Skip")->ActiveSelf());
    EXPECT_TRUE(card.Find("Card/Close")->ActiveSelf());
    const Rect words = *world->ScreenRectOf(*card.Find("Card/Countdown"));
    const Rect close = *world->ScreenRectOf(*card.Find("Card/Close"));
    // Close lies below the words, so its upper edge, y + height, has to stay under their y.
    EXPECT_LT(close.y + close.height, words.y) << "the countdown's words run into Close";
    EXPECT_NE(overlay->CardObject(AdCardKind::RewardedVideo), nullptr) << "the card waits for the player";
    EXPECT_EQ(world->UnlocksOf("DressUpSalonController"), 0);
    ASSERT_TRUE(world->Tap("AdOverlay/RewardedVideoCard/Card/Close"));
    world->StepFrames(2);
    EXPECT_EQ(overlay->CardObject(AdCardKind::RewardedVideo), nullptr);
    EXPECT_EQ(world->UnlocksOf("DressUpSalonController"), 1);
    EXPECT_EQ(world->UnlocksOf("FacePaintSalon"), 0);
}

TEST_F(OverlayTest, SkipTapEndsTheVideoWithoutReward) {
    Start({}, false);
    world->StepSeconds(1);
    ASSERT_TRUE(world->Tap("AdOverlay/RewardedVideoCard/Card/Skip"));
    ASSERT_TRUE(world->RunUntil([&] { return world->Log().Contains("rewardVideoAd close"); }, 1));
    // Two more frames give a wrongly sent reward time to arrive before the count is read.
    world->StepFrames(2);
    EXPECT_EQ(overlay->CardObject(AdCardKind::RewardedVideo), nullptr);
    EXPECT_FALSE(world->Log().Contains("rewardVideoAd complete"));
    EXPECT_EQ(world->UnlocksOf("DressUpSalonController"), 0);
}

TEST_F(OverlayTest, HeadlessOverlayClosesAFinishedVideoByItself) {
    Start({}, true);
    ASSERT_TRUE(world->RunUntil([&] { return world->UnlocksOf("DressUpSalonController") == 1; }, 20));
    world->StepFrames(1);
    EXPECT_EQ(overlay->CardObject(AdCardKind::RewardedVideo), nullptr);
}

TEST_F(OverlayTest, BannerHideAsksWhyAndAReasonTakesTheStripDown) {
    Start({}, true);
    world->Manager().LoadNativeBannerAd();
    ASSERT_TRUE(world->RunUntil([&] { return overlay->CardObject(AdCardKind::Banner) != nullptr; }, 1));
    // The reference holds only while the strip is up, so it is not used after a reason is chosen.
    SceneObject& strip = *overlay->CardObject(AdCardKind::Banner);
    EXPECT_EQ(TextOf(strip.FindChild("Title")), "Pelmora preview");
    ASSERT_FALSE(strip.FindChild("Reasons")->ActiveSelf());
    ASSERT_TRUE(world->Tap("AdOverlay/BannerStrip/Hide"));
    ASSERT_TRUE(strip.FindChild("Reasons")->ActiveSelf());
    // Keep folds the reasons away and leaves the banner, so Hide has to be tapped again before a
    // reason can be picked.
    ASSERT_TRUE(world->Tap("AdOverlay/BannerStrip/Reasons/Keep"));
    EXPECT_FALSE(strip.FindChild("Reasons")->ActiveSelf());
    EXPECT_NE(overlay->CardObject(AdCardKind::Banner), nullptr);

    ASSERT_TRUE(world->Tap("AdOverlay/BannerStrip/Hide"));
    ASSERT_TRUE(world->Tap("AdOverlay/BannerStrip/Reasons/Reason1"));
    ASSERT_TRUE(world->RunUntil([&] { return overlay->CardObject(AdCardKind::Banner) == nullptr; }, 1));
    EXPECT_EQ(world->Manager().HeldExpressBannerAd(), nullptr);
    EXPECT_TRUE(world->Log().Contains("express dislike OnSelected:Seen it too often"));
}

TEST(OverlayDefaultTest, AdManagerWithoutAnInstalledSystemUsesTheSelfClosingOverlay) {
    // A plain Harness, since AdTestWorld would install an AdvertisingSystem of its own; here it
    // comes up with the manager's scene.
    Harness harness({.registersGameScenes = false});
    harness.Registry().Register("Salon", [](Scene& scene) {
        scene.CreateObject("Manager").AddComponent<AdManager>();
        scene.CreateObject("DressUpSalonController").AddComponent<SalonRecorder>();
    });
    harness.LoadScene("Salon");
    AdvertisingSystem* advertising = harness.GetEngine().GetSystem<AdvertisingSystem>();
    ASSERT_NE(advertising, nullptr);
    auto* overlay = dynamic_cast<OverlayAdPresenter*>(&advertising->Presenter());
    ASSERT_NE(overlay, nullptr);
    // Started directly and not through init, which brings up a splash card first in the other
    // tests.
    advertising->Sdk().Start({}, nullptr);
    AdManager::Instance()->LoadRewardAd();
    ASSERT_TRUE(harness.RunUntil([] { return AdManager::Instance()->HeldRewardAd() != nullptr; }, 1));
    AdManager::Instance()->ShowRewardAd();
    harness.StepFrames(1);
    EXPECT_NE(overlay->CardObject(AdCardKind::RewardedVideo), nullptr);
    // No tap is sent, so the card has to go by closing itself.
    ASSERT_TRUE(harness.RunUntil([&] { return overlay->CardObject(AdCardKind::RewardedVideo) == nullptr; }, 20));
}

}  // namespace
}  // namespace pelmora
