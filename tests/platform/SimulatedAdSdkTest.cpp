/*
 * Takes a simulated ad SDK through loading, showing and closing rewarded, full-screen, splash and
 * banner ads, and compares the listener events as lines of text. Events wait in the main-thread
 * queue until a test drains it, while showing, running out or disposing of an ad changes the
 * presenter's card at once. The fixture holds the queue, presenter, SDK and one recorder that
 * listens to the ads. A test calls Create before it uses the fixture's SDK, then moves time by
 * hand with Tick or Run.
 */
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/ads/SimulatedAdSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelmora {
namespace {

// One object for every listener kind, writing each event as a line.
class EventRecorder : public RewardVideoAdListener,
                      public RewardAdInteractionListener,
                      public FullScreenVideoAdListener,
                      public FullScreenAdInteractionListener,
                      public SplashAdListener,
                      public SplashAdInteractionListener,
                      public ExpressAdListener,
                      public ExpressAdInteractionListener,
                      public AdDislikeListener,
                      public AppDownloadListener {
public:
    // One override answers for each base that declares this signature, so the line does not say
    // which kind of load failed; the code and message have to tell.
    void OnError(int code, const std::string& message) override { Add("OnError " + std::to_string(code) + " " + message); }
    // The comma operator stores the ad and then writes the event. The ad is kept so that a test
    // can show it after the load; the express variant below writes its event without keeping the
    // ad.
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override { rewardAd = ad, Add("OnRewardVideoAdLoad"); }
    void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) override { Add("OnExpressRewardVideoAdLoad"); }
    void OnRewardVideoCached() override { Add("OnRewardVideoCached"); }
    void OnAdShow() override { Add("OnAdShow"); }
    void OnAdVideoBarClick() override { Add("OnAdVideoBarClick"); }
    void OnAdClose() override { Add("OnAdClose"); }
    void OnVideoComplete() override { Add("OnVideoComplete"); }
    void OnVideoError() override { Add("OnVideoError"); }
    void OnVideoSkipped() override { Add("OnVideoSkipped"); }
    void OnRewardVerify(const RewardVerification& reward) override {
        // The flag prints as 1 or 0. A verified reward with no error message reads "OnRewardVerify
        // 1 1 star 0 ", and the trailing space belongs to the expected text.
        Add("OnRewardVerify " + std::to_string(reward.verified) + " " + std::to_string(reward.amount) + " " +
            reward.name + " " + std::to_string(reward.errorCode) + " " + reward.errorMessage);
    }
    void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) override {
        fullScreenAd = ad, Add("OnFullScreenVideoAdLoad");
    }
    void OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) override {
        // Express and plain loads share one field, so whichever arrives last is the ad a test goes
        // on to show.
        fullScreenAd = ad, Add("OnExpressFullScreenVideoAdLoad");
    }
    void OnFullScreenVideoCached() override { Add("OnFullScreenVideoCached"); }
    void OnSkippedVideo() override { Add("OnSkippedVideo"); }
    void OnSplashAdLoad(std::shared_ptr<SplashAd> ad) override { splashAd = ad, Add("OnSplashAdLoad"); }
    void OnTimeout() override { Add("OnTimeout"); }
    void OnAdClicked(int type) override { Add("OnAdClicked " + std::to_string(type)); }
    // This overload takes the interaction type, so its line carries a number, as in "OnAdShow 4",
    // which sets it apart from the plain "OnAdShow".
    void OnAdShow(int type) override { Add("OnAdShow " + std::to_string(type)); }
    void OnAdSkip() override { Add("OnAdSkip"); }
    void OnAdTimeOver() override { Add("OnAdTimeOver"); }
    void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) override {
        expressAds = ads, Add("OnExpressAdLoad " + std::to_string(ads.size()));
    }
    void OnAdClicked() override { Add("OnAdClicked"); }
    void OnAdViewRenderError(int code, const std::string& message) override {
        Add("OnAdViewRenderError " + std::to_string(code) + " " + message);
    }
    void OnAdViewRenderSucc(float width, float height) override {
        // The casts drop the fraction, so a size reads "320x50" where std::to_string on the floats
        // would give "320.000000".
        Add("OnAdViewRenderSucc " + std::to_string(static_cast<int>(width)) + "x" +
            std::to_string(static_cast<int>(height)));
    }
    void OnAdRemoved() override { Add("OnAdRemoved"); }
    void OnCancel() override { Add("OnCancel"); }
    // The prefix keeps the dislike dialog's event from being mistaken for an ad being shown.
    void OnShow() override { Add("dislike OnShow"); }
    void OnSelected(int index, const std::string& reason, bool enforce) override {
        Add("OnSelected " + std::to_string(index) + " " + reason + " " + std::to_string(enforce));
    }
    void OnIdle() override { Add("OnIdle"); }
    void OnDownloadActive(long long total, long long current) override {
        Add("OnDownloadActive " + std::to_string(total) + " " + std::to_string(current));
    }
    void OnDownloadPaused(long long total, long long current) override {
        Add("OnDownloadPaused " + std::to_string(total) + " " + std::to_string(current));
    }
    void OnDownloadFailed(long long total, long long current) override {
        Add("OnDownloadFailed " + std::to_string(total) + " " + std::to_string(current));
    }
    void OnDownloadFinished(long long total) override { Add("OnDownloadFinished " + std::to_string(total)); }
    void OnInstalled() override { Add("OnInstalled"); }

    // Releases the recorder's side of the shared ownership cycle; without it neither the recorder
    // nor the ads would be freed. A new field that holds ads has to be cleared here as well. The
    // written events are left alone.
    void ForgetAds() {
        rewardAd.reset();
        fullScreenAd.reset();
        splashAd.reset();
        expressAds.clear();
    }

    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<RewardVideoAd> rewardAd;
    std::shared_ptr<FullScreenVideoAd> fullScreenAd;
    std::shared_ptr<SplashAd> splashAd;
    std::vector<std::shared_ptr<ExpressAd>> expressAds;

private:
    void Add(std::string event) { events.push_back(std::move(event)); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Gives each test a fresh queue, recorder and settings. The presenter and SDK stay null until
// Create, because their behaviour depends on the outcomes a test picks.
class SimulatedAdSdkTest : public testing::Test {
protected:
    // The SDK words its dislike reasons from the shipped string table.
    SimulatedAdSdkTest() {
        Log::SetStandardErrorEnabled(false);
        Resources::SetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
    }
    // The recorder holds the ads and the ads hold the recorder as their listener.
    ~SimulatedAdSdkTest() override {
        recorder->ForgetAds();
        // The resource root is shared beyond this fixture, so it is put back to an empty path for
        // the tests that follow.
        Resources::SetRoot({});
    }

    // Builds a presenter and an SDK with the given outcomes and starts the SDK, since loads are
    // refused before that. With closesFinishedVideos false, a video that has run out keeps its
    // card until something closes it. The null callback means that the start-up report is not
    // looked at.
    void Create(SimulatedAdOutcomes outcomes = {}, bool closesFinishedVideos = true) {
        presenter = std::make_unique<HeadlessAdPresenter>(closesFinishedVideos);
        sdk = std::make_unique<SimulatedAdSdk>(*presenter, std::move(outcomes), queue);
        sdk->Start(settings, nullptr);
    }

    // A slot that passes the SDK's checks: the slot id is a decimal string and the user id is the
    // fixed one. The refusal tests copy it and spoil one field at a time. The reward name and
    // amount come back in OnRewardVerify.
    AdSlot RewardSlot() const {
        return AdSlot{.codeId = settings.rewardVideoSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = {1080, 1920},
                      .userId = std::string(AdSlot::fixedUserId),
                      .mediaExtra = "media_extra",
                      .rewardName = "star",
                      .rewardAmount = 1,
                      .orientation = AdOrientation::Vertical};
    }

    // Loads a rewarded video and attaches the recorder to it, as the game does on its load event.
    void LoadRewardVideo() {
        sdk->GetAdNative().LoadRewardVideoAd(RewardSlot(), recorder);
        queue.Drain();
        ASSERT_NE(recorder->rewardAd, nullptr);
        recorder->rewardAd->SetRewardAdInteractionListener(recorder);
        recorder->rewardAd->SetDownloadListener(recorder);
        // Drops the load events, so a test's next Take starts with what happens after loading.
        recorder->Take();
    }

    // Advances in half-second ticks, so Run(15) makes 30 of them. Half a second is exact in binary
    // floating point and the countdown gathers no rounding error; a length that is not a multiple
    // is rounded up, so 0.7 would give two ticks. The queue is drained once after the last tick,
    // so the events of the whole span arrive together.
    void Run(float seconds) {
        for (float left = seconds; left > 0; left -= 0.5f) sdk->Tick(0.5f);
        queue.Drain();
    }

    // Members are destroyed in reverse order, so the SDK goes before the presenter and the queue
    // it was given by reference. Keep the queue first and the SDK last.
    MainThreadQueue queue;
    AdSettings settings;
    std::shared_ptr<EventRecorder> recorder = std::make_shared<EventRecorder>();
    std::unique_ptr<HeadlessAdPresenter> presenter;
    std::unique_ptr<SimulatedAdSdk> sdk;
};

TEST_F(SimulatedAdSdkTest, StartUpReportsThroughTheQueueAndGatesLoads) {
    HeadlessAdPresenter cards;
    SimulatedAdSdk unstarted(cards, {}, queue);
    // The load is refused because Start was not called, and even this refusal arrives through the
    // queue.
    unstarted.GetAdNative().LoadRewardVideoAd(RewardSlot(), recorder);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnError 40000 the SDK has not been started"}));

    struct Case {
        std::string applicationId;
        bool startSucceeds;
        bool expectedSuccess;
        std::string expectedMessage;
    };
    // A malformed or empty application id is reported as a failure although the outcome allows the
    // start. The last row has a good id and fails by the scripted outcome alone.
    const std::vector<Case> cases = {
        {"5142021", true, true, "started"},
        {"51420x1", true, false, "application id must be a decimal string"},
        {"", true, false, "application id must be a decimal string"},
        {"5142021", false, false, "start-up refused"},
    };
    for (const Case& testCase : cases) {
        SimulatedAdSdk started(cards, {.startSucceeds = testCase.startSucceeds}, queue);
        std::vector<std::pair<bool, std::string>> reports;
        started.Start({.applicationId = testCase.applicationId},
                      [&reports](bool success, const std::string& message) { reports.emplace_back(success, message); });
        EXPECT_TRUE(reports.empty());
        // The callback holds a reference to reports, so it must be drained within the same pass of
        // the loop, while the vector exists.
        queue.Drain();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(testCase.expectedSuccess, testCase.expectedMessage)) << testCase.applicationId;
    }
}

TEST_F(SimulatedAdSdkTest, RewardedVideoLoadAndShowDeliverEventsInOrderOnlyAtDrain) {
    Create();
    // Repeated calls return the same object and not a new one each time.
    EXPECT_EQ(&sdk->GetAdNative(), &sdk->GetAdNative());
    sdk->GetAdNative().LoadRewardVideoAd(RewardSlot(), recorder);
    EXPECT_TRUE(recorder->Take().empty());
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnRewardVideoAdLoad", "OnRewardVideoCached"}));

    recorder->rewardAd->SetRewardAdInteractionListener(recorder);
    recorder->rewardAd->ShowRewardVideoAd();
    ASSERT_TRUE(presenter->CardShown(AdCardKind::RewardedVideo));
    EXPECT_FLOAT_EQ(presenter->CardShown(AdCardKind::RewardedVideo)->secondsLeft, 15);
    // The card is already up, yet OnAdShow has not been delivered: the display runs ahead of the
    // events until the drain.
    EXPECT_TRUE(recorder->Take().empty());
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnAdShow"}));

    // One tick may cover many seconds: 15 - 10 leaves 5, and the next tick of 5 ends the video
    // exactly at zero.
    sdk->Tick(10);
    EXPECT_FLOAT_EQ(presenter->CardShown(AdCardKind::RewardedVideo)->secondsLeft, 5);
    sdk->Tick(5);
    // Create's default lets the presenter close a finished video, so the card goes within the tick
    // while the three closing events still wait.
    EXPECT_FALSE(presenter->CardShown(AdCardKind::RewardedVideo));
    EXPECT_TRUE(recorder->Take().empty());
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnVideoComplete", "OnRewardVerify 1 1 star 0 ", "OnAdClose"}));

    recorder->rewardAd->ShowRewardVideoAd();
    queue.Drain();
    EXPECT_TRUE(recorder->Take().empty()) << "an ad plays once";
}

TEST_F(SimulatedAdSdkTest, RewardVerificationAndItsPlaceAroundTheClose) {
    struct Case {
        bool verified;
        RewardTiming timing;
        Events expected;
    };
    // Timing moves the reward line to one side of OnAdClose or the other, and OnVideoComplete
    // stays first. An unverified reward reports amount 0 although the slot asks for 1, keeps the
    // name star and adds code 30001 with its message.
    const std::vector<Case> cases = {
        {true, RewardTiming::BeforeClose, {"OnVideoComplete", "OnRewardVerify 1 1 star 0 ", "OnAdClose"}},
        {true, RewardTiming::AfterClose, {"OnVideoComplete", "OnAdClose", "OnRewardVerify 1 1 star 0 "}},
        {false, RewardTiming::BeforeClose,
         {"OnVideoComplete", "OnRewardVerify 0 0 star 30001 reward not verified", "OnAdClose"}},
        {false, RewardTiming::AfterClose,
         {"OnVideoComplete", "OnAdClose", "OnRewardVerify 0 0 star 30001 reward not verified"}},
    };
    for (const Case& testCase : cases) {
        Create({.rewardVerified = testCase.verified, .rewardTiming = testCase.timing});
        LoadRewardVideo();
        recorder->rewardAd->ShowRewardVideoAd();
        queue.Drain();
        // Clears OnAdShow, so the comparison below starts at the end of the video.
        recorder->Take();
        Run(15);
        EXPECT_EQ(recorder->Take(), testCase.expected) << testCase.verified << static_cast<int>(testCase.timing);
    }
}

TEST_F(SimulatedAdSdkTest, SkippingForfeitsTheRewardAndCloseWaitsForTheEnd) {
    // The presenter must not close the video by itself here, so that the presses decide what
    // happens.
    Create({}, false);
    LoadRewardVideo();
    recorder->rewardAd->ShowRewardVideoAd();
    Run(3);
    recorder->Take();
    // The press returns true although it does not close the card, so the result alone does not
    // show that the action took effect.
    EXPECT_TRUE(presenter->Press(AdCardKind::RewardedVideo, AdUserAction::Close));
    EXPECT_TRUE(presenter->CardShown(AdCardKind::RewardedVideo)) << "no close control while playing";
    EXPECT_TRUE(presenter->Press(AdCardKind::RewardedVideo, AdUserAction::Skip));
    queue.Drain();
    // Neither OnVideoComplete nor OnRewardVerify appears: a skip three seconds into the video ends
    // it without a reward.
    EXPECT_EQ(recorder->Take(), (Events{"OnVideoSkipped", "OnAdClose"}));
    EXPECT_FALSE(presenter->CardShown(AdCardKind::RewardedVideo));
}

TEST_F(SimulatedAdSdkTest, TheBackKeyBelongsToAFullScreenCardAndNeverForfeitsAPrize) {
    Create({}, false);
    EXPECT_FALSE(sdk->OnBackKey()) << "no card: the game's own back key";

    LoadRewardVideo();
    recorder->rewardAd->ShowRewardVideoAd();
    Run(3);
    recorder->Take();
    // A true result means the key was taken by the ad and the game should not act on it. That
    // holds even here, where the rewarded video simply plays on.
    EXPECT_TRUE(sdk->OnBackKey());
    queue.Drain();
    EXPECT_TRUE(presenter->CardShown(AdCardKind::RewardedVideo)) << "a rewarded video plays on";
    EXPECT_TRUE(recorder->Take().empty());
    // Three of the 15 seconds have passed, so 20 more run well past the end. The card stays up
    // because this presenter does not close finished videos, and the second back key does it
    // instead.
    Run(20);
    recorder->Take();
    EXPECT_TRUE(sdk->OnBackKey());
    queue.Drain();
    EXPECT_FALSE(presenter->CardShown(AdCardKind::RewardedVideo)) << "a finished one closes";

    const AdSlot slot{.codeId = settings.fullScreenVideoSlotId, .imageAcceptedSize = {1080, 1920}};
    sdk->GetAdNative().LoadFullScreenVideoAd(slot, recorder);
    queue.Drain();
    recorder->fullScreenAd->SetFullScreenVideoAdInteractionListener(recorder);
    recorder->fullScreenAd->ShowFullScreenVideoAd();
    Run(2);
    recorder->Take();
    // The same key has another effect on a plain full-screen video: no reward is at stake, so it
    // skips at once, two seconds in.
    EXPECT_TRUE(sdk->OnBackKey());
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnSkippedVideo", "OnAdClose"})) << "a plain video is skipped";
}

TEST_F(SimulatedAdSdkTest, RefusedLoadsReportCodeAndMessage) {
    // Rewarded loads are set to find no ad, yet the bad slot id and user id below get their own
    // codes. The slot checks therefore take precedence over the scripted fill result.
    Create({.rewardVideo = {.fills = false, .errorCode = 20001, .errorMessage = "no ad to fill"}});
    struct Case {
        AdSlot slot;
        std::string expected;
    };
    AdSlot badSlotId = RewardSlot();
    badSlotId.codeId = "reward";
    AdSlot identifyingUser = RewardSlot();
    identifyingUser.userId = "device-3f9a";
    const std::vector<Case> cases = {
        {RewardSlot(), "OnError 20001 no ad to fill"},
        {badSlotId, "OnError 40001 slot id must be a decimal string"},
        {identifyingUser, "OnError 40002 user id refused: only the fixed id is accepted"},
    };
    for (const Case& testCase : cases) {
        sdk->GetAdNative().LoadRewardVideoAd(testCase.slot, recorder);
        queue.Drain();
        EXPECT_EQ(recorder->Take(), Events{testCase.expected});
    }
    // No refused load handed over an ad.
    EXPECT_EQ(recorder->rewardAd, nullptr);
}

TEST_F(SimulatedAdSdkTest, ReleasingAPlayingVideoTakesItOffWithoutEvents) {
    Create();
    LoadRewardVideo();
    recorder->rewardAd->ShowRewardVideoAd();
    // The ad is disposed of before the queue is drained, so OnAdShow is already waiting. It is
    // still delivered, but the 20 seconds that follow add no completion, reward or close.
    recorder->rewardAd->Dispose();
    EXPECT_FALSE(presenter->CardShown(AdCardKind::RewardedVideo));
    Run(20);
    EXPECT_EQ(recorder->Take(), (Events{"OnAdShow"}));
}

TEST_F(SimulatedAdSdkTest, FullScreenVideosPlainExpressAndFailingPlayback) {
    // With isCached false, neither load below is followed by OnFullScreenVideoCached.
    Create({.fullScreenVideo = {.isCached = false}, .playbackFails = true});
    const AdSlot slot{.codeId = settings.fullScreenVideoSlotId, .imageAcceptedSize = {1080, 1920}};
    sdk->GetAdNative().LoadExpressFullScreenVideoAd(slot, recorder);
    // The plain load comes second, so its ad replaces the express one in the recorder and is the
    // one shown next.
    sdk->GetAdNative().LoadFullScreenVideoAd(slot, recorder);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnExpressFullScreenVideoAdLoad", "OnFullScreenVideoAdLoad"}));

    recorder->fullScreenAd->SetFullScreenVideoAdInteractionListener(recorder);
    recorder->fullScreenAd->ShowFullScreenVideoAd();
    queue.Drain();
    // Failed playback reports an error and a close with no OnAdShow before them, so code that
    // waits for a close still gets one.
    EXPECT_EQ(recorder->Take(), (Events{"OnVideoError", "OnAdClose"}));
    EXPECT_FALSE(presenter->CardShown(AdCardKind::FullScreenVideo));

    // Default outcomes let playback succeed again. A fresh ad is loaded for it, since an ad plays
    // only once.
    sdk->SetOutcomes({});
    sdk->GetAdNative().LoadFullScreenVideoAd(slot, recorder);
    queue.Drain();
    recorder->fullScreenAd->SetFullScreenVideoAdInteractionListener(recorder);
    // Removes the load events that the drain delivered, leaving the last comparison to the show
    // and the skip.
    recorder->Take();
    recorder->fullScreenAd->ShowFullScreenVideoAd();
    Run(2);
    presenter->Press(AdCardKind::FullScreenVideo, AdUserAction::Skip);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnAdShow", "OnSkippedVideo", "OnAdClose"}));
}

TEST_F(SimulatedAdSdkTest, DownloadTypeSplashStaysOnClickAndReportsTheDownload) {
    // Scripts a download splash of five seconds. The sequence goes through each download event
    // kind once, and its two numbers are the total and the current amount passed to the listener.
    Create({.splashInteractionType = downloadInteractionType,
            .splashSeconds = 5,
            .downloadSequence = {{DownloadEventKind::Active, 100, 40},
                                 {DownloadEventKind::Paused, 100, 40},
                                 {DownloadEventKind::Failed, 100, 40},
                                 {DownloadEventKind::Finished, 100, 100},
                                 {DownloadEventKind::Installed, 100, 100}}});
    sdk->GetAdNative().LoadSplashAd({.codeId = settings.splashSlotId, .imageAcceptedSize = {1080, 1920}}, recorder);
    queue.Drain();
    ASSERT_NE(recorder->splashAd, nullptr);
    EXPECT_EQ(recorder->splashAd->GetInteractionType(), downloadInteractionType);
    recorder->splashAd->SetSplashInteractionListener(recorder);
    recorder->splashAd->SetDownloadListener(recorder);
    sdk->GetSplashAdManager().ShowSplashAd(recorder->splashAd);
    presenter->Press(AdCardKind::Splash, AdUserAction::Click);
    queue.Drain();
    // The load event is still in the list because nothing was taken after the first drain. A
    // download splash reports OnIdle before it is shown, and the 4 is the interaction type sent
    // with both show and click.
    EXPECT_EQ(recorder->Take(), (Events{"OnSplashAdLoad", "OnIdle", "OnAdShow 4", "OnAdClicked 4"}));
    EXPECT_TRUE(presenter->CardShown(AdCardKind::Splash));

    // Five seconds cover the whole splash: the five download events arrive in their scripted
    // order, ahead of OnAdTimeOver.
    Run(5);
    EXPECT_EQ(recorder->Take(), (Events{"OnDownloadActive 100 40", "OnDownloadPaused 100 40", "OnDownloadFailed 100 40",
                                        "OnDownloadFinished 100", "OnInstalled", "OnAdTimeOver"}));
    Run(5);
    EXPECT_TRUE(recorder->Take().empty()) << "time over is reported once";
    sdk->GetSplashAdManager().RemoveSplashView();
    EXPECT_FALSE(presenter->CardShown(AdCardKind::Splash));
}

TEST_F(SimulatedAdSdkTest, SplashSkipTimeoutAndLoadError) {
    Create({.splashTimesOut = true});
    const AdSlot slot{.codeId = settings.splashSlotId, .imageAcceptedSize = {1080, 1920}};
    sdk->GetAdNative().LoadSplashAd(slot, recorder);
    // Outcomes are fixed when a load is requested, not when the queue is drained. The three loads
    // are all still waiting here, yet each reports the outcome that was set at its own call:
    // timeout, error, then success.
    sdk->SetOutcomes({.splash = {.fills = false, .errorCode = 20002, .errorMessage = "splash unavailable"}});
    sdk->GetAdNative().LoadSplashAd(slot, recorder);
    sdk->SetOutcomes({});
    sdk->GetAdNative().LoadSplashAd(slot, recorder);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnTimeout", "OnError 20002 splash unavailable", "OnSplashAdLoad"}));

    recorder->splashAd->SetSplashInteractionListener(recorder);
    recorder->splashAd->SetDownloadListener(recorder);
    sdk->GetSplashAdManager().ShowSplashAd(recorder->splashAd);
    presenter->Press(AdCardKind::Splash, AdUserAction::Click);
    presenter->Press(AdCardKind::Splash, AdUserAction::Skip);
    // Click and skip were pressed before any drain, so their events arrive here in the order they
    // happened. The default splash has type 3, which brings no download events despite the
    // attached download listener.
    Run(10);
    EXPECT_EQ(recorder->Take(), (Events{"OnAdShow 3", "OnAdClicked 3", "OnAdSkip"}))
        << "no idle or download for a non-download splash, no time over after a skip";
}

TEST_F(SimulatedAdSdkTest, ExpressBannerRendersTurnsItsCarouselAndHandlesDislike) {
    Create();
    const AdSlot slot{.codeId = settings.expressBannerSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = {1080, 1920},
                      .expressViewAcceptedSize = AdExpressViewSize{320, 50},
                      .adCount = 1,
                      .orientation = AdOrientation::Horizontal};
    sdk->GetAdNative().LoadExpressBannerAd(slot, recorder);
    queue.Drain();
    ASSERT_EQ(recorder->expressAds.size(), 1u);
    const std::shared_ptr<ExpressAd> banner = recorder->expressAds[0];
    // The interval is in milliseconds: 30'000 is 30 seconds, so 29 seconds pass in silence and one
    // more turns the carousel.
    banner->SetSlideIntervalTime(30'000);
    sdk->GetNativeAdManager().ShowExpressBannerAd(banner, recorder, recorder);
    // The number is read before time passes, so that a later difference proves a new card was put
    // up and not the old one reported again.
    const int firstCard = presenter->CardShown(AdCardKind::Banner)->cardNumber;
    queue.Drain();
    // The rendered size comes from the slot's express view size of 320 by 50, not from its 1080 by
    // 1920 image size.
    EXPECT_EQ(recorder->Take(), (Events{"OnExpressAdLoad 1", "OnAdViewRenderSucc 320x50", "OnAdShow"}));

    Run(29);
    EXPECT_TRUE(recorder->Take().empty());
    Run(1);
    EXPECT_EQ(recorder->Take(), (Events{"OnAdShow"}));
    EXPECT_NE(presenter->CardShown(AdCardKind::Banner)->cardNumber, firstCard);

    presenter->Press(AdCardKind::Banner, AdUserAction::Click);
    presenter->Press(AdCardKind::Banner, AdUserAction::OpenDislike);
    // Choosing reason 7 brings no event and leaves the dialog usable, so reason 1 can still be
    // chosen and is reported with its text.
    presenter->Press(AdCardKind::Banner, AdUserAction::SelectDislikeReason, 7);
    presenter->Press(AdCardKind::Banner, AdUserAction::SelectDislikeReason, 1);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnAdClicked", "dislike OnShow", "OnSelected 1 Seen it too often 0"}));

    sdk->GetNativeAdManager().DestroyExpressAd(banner);
    EXPECT_FALSE(presenter->CardShown(AdCardKind::Banner));
    // Sixty seconds would be two more carousel turns. Only OnAdRemoved arrives, so destroying the
    // banner also stops its timer.
    Run(60);
    EXPECT_EQ(recorder->Take(), (Events{"OnAdRemoved"}));

    // Loading still succeeds with this outcome; the failure comes when the banner is shown. The
    // error then takes the place of both the render and the show event, and no card is left up.
    sdk->SetOutcomes({.bannerRenderFails = true});
    sdk->GetAdNative().LoadExpressBannerAd(slot, recorder);
    queue.Drain();
    sdk->GetNativeAdManager().ShowExpressBannerAd(recorder->expressAds[0], recorder, recorder);
    queue.Drain();
    EXPECT_EQ(recorder->Take(), (Events{"OnExpressAdLoad 1", "OnAdViewRenderError 50001 banner could not be drawn"}));
    EXPECT_FALSE(presenter->CardShown(AdCardKind::Banner));
}

}  // namespace
}  // namespace pelmora
