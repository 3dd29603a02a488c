#include "tests/ads/AdTestWorld.h"

#include "engine/core/Settings.h"
#include "kit/ParentsContact.h"
#include "kit/ShowUrl.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora {
namespace {

// CardShown returns an optional, so an empty one means that no card of this kind is up.
bool IsShown(AdTestWorld& world, AdCardKind kind) { return world.Presenter().CardShown(kind).has_value(); }

// Both lookups are dereferenced at once, so a scene that contains Canvas/ShowUrl must be loaded
// first. The tests load HomeScreen for this.
SceneObject& AgreementPanel(AdTestWorld& world) { return *world.Find("Canvas/ShowUrl")->FindChild("urlBg"); }

constexpr std::string_view acceptControl = "Canvas/ShowUrl/urlBg/Body/TouchSure";
constexpr std::string_view declineControl = "Canvas/ShowUrl/urlBg/Body/TouchNo";
// This button sits beside urlBg rather than under it, so it can still be tapped while the panel is
// hidden.
constexpr std::string_view reopenControl = "Canvas/ShowUrl/PrivacyButton";

TEST(AgreementTest, FirstStartStartsNoSdkButSalonsStillAskTheLoaderForVideos) {
    AdTestWorld world;
    world.LoadScene("Splash");
    // Thirty frames give the splash scene time to act, so the two checks for absence mean more
    // than "not yet".
    world.StepFrames(30);
    EXPECT_FALSE(world.Log().Contains("Debug + LoadSplashAd"));
    EXPECT_FALSE(IsShown(world, AdCardKind::Splash));

    world.LoadScene("DressUp");
    world.Manager().LoadRewardAd();
    world.StepFrames(2);
    // The request goes out; with no start-up the SDK turns it down, so a tap unlocks at once.
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnRewardError: the SDK has not been started"));
    // The refused load left no reward ad to play, so showing one grants the unlock directly. The
    // count of exactly one also catches a double grant.
    world.Manager().ShowRewardAd();
    EXPECT_EQ(world.UnlocksOf("DressUpSalonController"), 1);
}

TEST(AgreementTest, AcceptingStartsTheSdkOnceAndHidesThePanelOnEveryLaterLaunch) {
    // Both launches use this folder, which is how the agreement stored by the first one reaches
    // the second. The inner blocks destroy each world before the next step touches the folder.
    const std::filesystem::path folder = Harness::MakeDataFolder();
    {
        AdTestWorld firstLaunch({.dataFolder = folder});
        firstLaunch.LoadScene("Splash");
        firstLaunch.LoadScene("HomeScreen");
        firstLaunch.StepFrames(1);
        // The splash scene came and went without an acceptance, so the home screen has to ask.
        ASSERT_TRUE(AgreementPanel(firstLaunch).ActiveSelf());
        const std::string text = TextOf(firstLaunch.Find("Canvas/ShowUrl/urlBg/Body/Agreement"));
        EXPECT_NE(text.find("no personal data"), std::string::npos);
        EXPECT_NE(text.find(parentsContactAddress), std::string::npos);

        ASSERT_TRUE(firstLaunch.Tap(acceptControl));
        EXPECT_FALSE(AgreementPanel(firstLaunch).ActiveSelf());
        EXPECT_EQ(Settings::GetInt(ShowUrl::agreementKey), 1);
        // The splash appears while the home screen is still loaded: the tap itself sets off the
        // start-up and the splash load, with no new scene needed.
        EXPECT_TRUE(firstLaunch.RunUntil([&] { return IsShown(firstLaunch, AdCardKind::Splash); }, 1));

        // Read again and accepted again: the SDK is not started a second time.
        ASSERT_TRUE(firstLaunch.Tap(reopenControl));
        EXPECT_TRUE(AgreementPanel(firstLaunch).ActiveSelf());
        ASSERT_TRUE(firstLaunch.Tap(acceptControl));
        firstLaunch.StepFrames(2);
        EXPECT_FALSE(AgreementPanel(firstLaunch).ActiveSelf());
        int startReports = 0;
        // starts_with yields a bool that adds 0 or 1, so the sum is the number of start-up reports
        // in the whole log. Both acceptances are covered, and a second start would make it 2.
        for (const LogLine& line : firstLaunch.Log().Lines()) startReports += line.text.starts_with("AdSdk start-up");
        EXPECT_EQ(startReports, 1);
    }
    {
        // A new world on the same folder plays the part of a restarted app. Nothing is tapped
        // here, so the splash can come only from the stored agreement.
        AdTestWorld laterLaunch({.dataFolder = folder});
        laterLaunch.LoadScene("Splash");
        EXPECT_TRUE(laterLaunch.RunUntil([&] { return IsShown(laterLaunch, AdCardKind::Splash); }, 1))
            << "the splash starts the SDK once the agreement was accepted";
        laterLaunch.LoadScene("HomeScreen");
        laterLaunch.StepFrames(1);
        EXPECT_FALSE(AgreementPanel(laterLaunch).ActiveSelf());
    }
    // Both worlds are gone by now, so nothing still uses the folder when it is deleted.
    std::filesystem::remove_all(folder);
}

TEST(AgreementTest, DecliningQuitsAndLeavesTheAgreementUnaccepted) {
    AdTestWorld world;
    world.LoadScene("HomeScreen");
    world.StepFrames(1);
    ASSERT_TRUE(world.Tap(declineControl));
    EXPECT_TRUE(world.GetEngine().IsQuitRequested());
    // The check is for the key's absence, not for a value of 0: declining must write nothing at
    // all, and the SDK must not have been asked for a splash either.
    EXPECT_FALSE(Settings::HasKey(ShowUrl::agreementKey));
    EXPECT_FALSE(world.Log().Contains("Debug + LoadSplashAd"));
}

// One row of the table: the interaction type the simulated ad reports, the action pressed on its
// card, the log line this must produce, and whether the card is still up afterwards. The story
// labels a failure message.
struct SplashCase {
    const char* story;
    int interactionType;
    AdUserAction action;
    const char* line;
    bool staysUp;
};

TEST(SplashAdTest, ClickSkipAndCloseRemoveTheSplashExceptAClickOnADownloadAd) {
    // Type 4 appears with two actions on purpose. A click leaves that card up while a close
    // removes it, so neither the type nor the click alone decides: only the two together keep the
    // splash.
    const SplashCase cases[] = {
        {"click", 3, AdUserAction::Click, "Debugsplash Ad OnAdClicked type 3", false},
        {"click on a download ad", 4, AdUserAction::Click, "Debugsplash Ad OnAdClicked type 4", true},
        {"skip", 3, AdUserAction::Skip, "Debugsplash Ad OnAdSkip", false},
        {"close", 4, AdUserAction::Close, "Debugsplash Ad OnAdShow", false},
    };
    for (const SplashCase& splash : cases) {
        SimulatedAdOutcomes outcomes;
        outcomes.splashInteractionType = splash.interactionType;
        // Each row gets its own world, so a log line or a card left by one row cannot satisfy the
        // checks of the next.
        AdTestWorld world({.outcomes = outcomes});
        // The key has to be there before the scene loads, because the splash scene starts the SDK
        // only when the agreement was already accepted.
        world.Settings().SetInt(ShowUrl::agreementKey, 1);
        world.LoadScene("Splash");
        ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Splash); }, 1)) << splash.story;
        EXPECT_TRUE(world.Log().Contains("Debugs----OnSplashAdLoad"));
        // Comparing two bools checks both directions: the download line must appear for type 4 and
        // must be missing for type 3.
        EXPECT_EQ(world.Log().Contains("Debugsplash is download type "), splash.interactionType == 4) << splash.story;

        world.Presenter().Press(AdCardKind::Splash, splash.action);
        world.StepFrames(2);
        EXPECT_TRUE(world.Log().Contains(splash.line)) << splash.story;
        EXPECT_EQ(IsShown(world, AdCardKind::Splash), splash.staysUp) << splash.story;
    }
}

TEST(SplashAdTest, TimeOverRemovesTheSplash) {
    AdTestWorld world;
    world.Settings().SetInt(ShowUrl::agreementKey, 1);
    world.LoadScene("Splash");
    ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Splash); }, 1));
    // Nothing is pressed, so the card has to go by its own countdown. The bound is longer than in
    // the other waits because the splash first runs its full time.
    ASSERT_TRUE(world.RunUntil([&] { return !IsShown(world, AdCardKind::Splash); }, 10));
    EXPECT_TRUE(world.Log().Contains("Debugsplash Ad OnAdTimeOver"));
}

TEST(SplashAdTest, LoadedWithoutAHostActivityItIsKeptButNotShown) {
    // The host refuses to hand over the current activity, which showing an ad depends on but
    // loading does not.
    AdTestWorld world({.host = {.failingCall = "currentActivity"}});
    world.Settings().SetInt(ShowUrl::agreementKey, 1);
    world.LoadScene("Splash");
    // The wait is on the held ad, since the card that other tests wait for never comes here. The
    // frames after it give a wrongly shown card the chance to appear.
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().HeldSplashAd() != nullptr; }, 1));
    world.StepFrames(2);
    EXPECT_FALSE(IsShown(world, AdCardKind::Splash));
}

TEST(SplashAdTest, StartFailureAndLoadErrorAreLoggedAndGoNoFurther) {
    SimulatedAdOutcomes outcomes;
    // The start is refused although the agreement was accepted, so this covers the failing SDK and
    // not the missing consent.
    outcomes.startSucceeds = false;
    AdTestWorld world({.outcomes = outcomes});
    world.Settings().SetInt(ShowUrl::agreementKey, 1);
    world.LoadScene("Splash");
    world.StepFrames(3);
    EXPECT_TRUE(world.Log().Contains("AdSdk start-up success:False message:start-up refused"));
    // The splash is asked for whatever the start-up said; the SDK refuses it.
    EXPECT_TRUE(world.Log().Contains("Debug + LoadSplashAd"));
    EXPECT_TRUE(world.Log().Contains("Debugsplash load Onerror:40000:the SDK has not been started"));
    // A failed load must leave no ad behind that a later show could pick up.
    EXPECT_EQ(world.Manager().HeldSplashAd(), nullptr);
}

// Brings the SDK up and clears the splash away, so the placement tests begin with a started SDK
// and no splash card in the way. The test framework builds a new fixture, and with it a new world,
// for each test.
class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.LoadScene("SelectMenu");
        // No agreement key is written here, so the manager is started by hand. The splash that
        // follows shows that the start-up went through.
        world.Manager().init();
        ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Splash); }, 1));
        // Skip is one of the actions that remove the card. A click on a download ad would leave it
        // up.
        world.Presenter().Press(AdCardKind::Splash, AdUserAction::Skip);
        world.StepFrames(2);
    }

    AdTestWorld world;
};

TEST_F(PlacementTest, ShowingWithNothingLoadedAsksForALoadFirst) {
    world.Manager().ShowFullScreenVideoAd();
    world.Manager().ShowExpressFullScreenVideoAd();
    world.Manager().ShowExpressBannerAd();
    int asks = 0;
    // The line asks to load an ad first. The whole text must match, and the log reaches back to
    // the start of the fixture, so 3 means one request per show call and none from the set-up.
    for (const LogLine& line : world.Log().Lines()) asks += line.level == LogLevel::Error && line.text == "请先加载广告";
    EXPECT_EQ(asks, 3);
    EXPECT_FALSE(IsShown(world, AdCardKind::FullScreenVideo));
}

TEST_F(PlacementTest, FullScreenVideoPlaysOnceAndIsForgottenAtCloseWithoutReload) {
    world.Manager().LoadFullScreenVideoAd();
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().HeldFullScreenVideoAd() != nullptr; }, 1));
    EXPECT_TRUE(world.Log().Contains("OnFullScreenAdLoad"));
    EXPECT_TRUE(world.Log().Contains("OnFullScreenVideoCached"));
    world.Manager().ShowFullScreenVideoAd();
    // The video has to play to its end, hence the much longer bound than for a load.
    ASSERT_TRUE(world.RunUntil([&] { return world.Log().Contains("fullScreenVideoAd close"); }, 30));
    world.StepFrames(2);
    EXPECT_TRUE(world.Log().Contains("fullScreenVideoAd show"));
    EXPECT_TRUE(world.Log().Contains("fullScreenVideoAd complete"));
    // The ad is dropped at close, so showing it again would need a new load.
    EXPECT_EQ(world.Manager().HeldFullScreenVideoAd(), nullptr);
    int loads = 0;
    // The match is on the whole line, so other lines containing this text do not count. A total of
    // 1 proves that closing did not fetch a replacement.
    for (const LogLine& line : world.Log().Lines()) loads += line.text == "OnFullScreenAdLoad";
    EXPECT_EQ(loads, 1);
}

TEST_F(PlacementTest, ExpressFullScreenPlacementShowsTheHeldPlainVideoAndDropsItsOwnResult) {
    world.Manager().LoadFullScreenVideoAd();
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().HeldFullScreenVideoAd() != nullptr; }, 1));
    // Kept to compare identity later: the express load must not swap the held video for another
    // one.
    const std::shared_ptr<FullScreenVideoAd> plain = world.Manager().HeldFullScreenVideoAd();
    world.Manager().LoadExpressFullScreenVideoAd();
    // One second is enough for the express result to arrive, so the unchanged pointer means it was
    // dropped and not merely late.
    world.StepFrames(AdTestWorld::framesPerSecond);
    EXPECT_EQ(world.Manager().HeldFullScreenVideoAd(), plain);
    // Both full-screen placements show from the same held ad, so this call plays the plain video.
    // The missing warning confirms that the express load did not release it.
    world.Manager().ShowExpressFullScreenVideoAd();
    world.StepFrames(1);
    EXPECT_TRUE(IsShown(world, AdCardKind::FullScreenVideo));
    EXPECT_FALSE(world.Log().Contains(LogLevel::Warning, "ad not shown: it was released"));
}

TEST_F(PlacementTest, FullScreenLoadErrorIsLogged) {
    SimulatedAdOutcomes outcomes;
    outcomes.fullScreenVideo.fills = false;
    // The outcomes change after the set-up has started the SDK, so the load fails for lack of an
    // ad and not for lack of a start.
    world.Sdk().SetOutcomes(outcomes);
    world.Manager().LoadFullScreenVideoAd();
    world.StepFrames(2);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnFullScreenError: no ad to fill"));
    EXPECT_EQ(world.Manager().HeldFullScreenVideoAd(), nullptr);
}

TEST_F(PlacementTest, BannerShowsAfterItsLoadAndADislikeReasonTakesItDown) {
    world.Manager().LoadNativeBannerAd();
    ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Banner); }, 1));
    world.StepFrames(2);
    // The banner's ordinary progress is logged at Error level, so these lines do not mean a
    // failure. The level is part of what is checked.
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnExpressAdLoad"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "express OnAdViewRenderSucc,type:1"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "express OnAdShow,type:1"));

    world.Presenter().Press(AdCardKind::Banner, AdUserAction::OpenDislike);
    // The reason is chosen by index in the list opened just before. Index 0 is "Not interested",
    // which the log repeats.
    world.Presenter().Press(AdCardKind::Banner, AdUserAction::SelectDislikeReason, 0);
    world.StepFrames(2);
    EXPECT_TRUE(world.Log().Contains("express dislike OnShow"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "express dislike OnSelected:Not interested"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "express onAdRemoved,type:1"));
    EXPECT_FALSE(IsShown(world, AdCardKind::Banner));
    // The manager lets go of the banner too, so neither the card nor the ad outlives the dislike.
    EXPECT_EQ(world.Manager().HeldExpressBannerAd(), nullptr);
}

TEST_F(PlacementTest, ABannerLoadedAgainReplacesTheShownOneWhenItArrives) {
    world.Manager().LoadNativeBannerAd();
    ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Banner); }, 1));
    const std::shared_ptr<ExpressAd> first = world.Manager().HeldExpressBannerAd();
    world.Manager().LoadNativeBannerAd();
    // No frame has been stepped since the second request, so its result cannot have arrived yet.
    EXPECT_EQ(world.Manager().HeldExpressBannerAd(), first) << "up until its successor arrives";
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().HeldExpressBannerAd() != first; }, 1));
    world.StepFrames(2);
    // The wait above would also end on an emptied slot, so this makes sure that a real successor
    // took the place of the first banner.
    EXPECT_NE(world.Manager().HeldExpressBannerAd(), nullptr);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "express onAdRemoved,type:1"));
    EXPECT_TRUE(IsShown(world, AdCardKind::Banner));
}

// A native ad that counts how often it is disposed, so the test can tell a single release from
// none or a double one.
class CountedNativeAd : public NativeAd {
public:
    int GetInteractionType() const override { return 2; }
    void Dispose() override { ++disposals; }
    int disposals = 0;
};

TEST_F(PlacementTest, NativeAdListenerKeepsTheFirstAdOfALoadAndTheBannerLoadReleasesIt) {
    // The listener is called directly, so the test decides what a load delivers without going
    // through the SDK.
    const std::shared_ptr<NativeAdListener> listener = world.Manager().NativeAdLoadListenerOf();
    ASSERT_NE(listener, nullptr);

    // An empty result is logged but goes no further. The missing 1111 line shows that it stopped
    // before the part that takes an ad.
    listener->OnNativeAdLoad({});
    EXPECT_TRUE(world.Log().Contains(LogLevel::Info, "OnNativeAdLoad"));
    EXPECT_FALSE(world.Log().Contains("OnNativeAdLoad1111"));
    EXPECT_EQ(world.Manager().HeldNativeAd(), nullptr);

    auto first = std::make_shared<CountedNativeAd>();
    auto second = std::make_shared<CountedNativeAd>();
    // Of the two ads only the first is held. The second is passed over, and its dispose count
    // stays at 0 to the end.
    listener->OnNativeAdLoad({first, second});
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnNativeAdLoad1111"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnNativeAdLoad22222"));
    EXPECT_EQ(world.Manager().HeldNativeAd(), first);

    listener->OnError(40001, "no ad to fill");
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnNativeAdError: no ad to fill"));
    EXPECT_EQ(world.Manager().HeldNativeAd(), first) << "an error keeps what was loaded";

    // Asking for a banner disposes the held native ad and clears the slot.
    world.Manager().LoadNativeBannerAd();
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(second->disposals, 0);
    EXPECT_EQ(world.Manager().HeldNativeAd(), nullptr);
    // The slot is already empty at this second request, so the count must stay at 1.
    world.Manager().LoadNativeBannerAd();
    EXPECT_EQ(first->disposals, 1) << "released once";
}

TEST_F(PlacementTest, BannerCarouselTurnsEveryThirtySeconds) {
    world.Manager().LoadNativeBannerAd();
    ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, AdCardKind::Banner); }, 1));
    const int firstCard = world.Presenter().CardShown(AdCardKind::Banner)->cardNumber;
    // The turn is due after 30 s. At 29 s the card must be the same, and two more seconds lead to
    // 31 s, past the first turn and well short of a second one at 60 s.
    world.StepFrames(29 * AdTestWorld::framesPerSecond);
    EXPECT_EQ(world.Presenter().CardShown(AdCardKind::Banner)->cardNumber, firstCard);
    world.StepFrames(2 * AdTestWorld::framesPerSecond);
    EXPECT_NE(world.Presenter().CardShown(AdCardKind::Banner)->cardNumber, firstCard);
}

}  // namespace
}  // namespace pelmora
