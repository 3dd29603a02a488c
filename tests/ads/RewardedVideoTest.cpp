/*
 * Follows a rewarded video from load to unlock through AdManager, with the headless presenter in
 * place of drawn cards. A playback test loads a salon scene, starts the SDK, asks for a video and
 * waits until the manager holds it, then shows it and reads the recorders and the log. Others
 * cover the date gate, the manager that persists across scenes, and the paths with no video to
 * play. The SDK answers later than the call, so tests step frames before they look for its
 * effects.
 */
#include "tests/ads/AdTestWorld.h"

#include "engine/core/Settings.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

bool IsHolding(AdTestWorld& world) { return world.Manager().HeldRewardAd() != nullptr; }

// The SDK answers loads only once started, as after an accepted agreement; its splash ad is
// skipped so the screen is free for the videos.
void StartSdk(AdTestWorld& world) {
    world.Manager().init();
    ASSERT_TRUE(world.RunUntil([&] { return world.Presenter().CardShown(AdCardKind::Splash).has_value(); }, 1));
    world.Presenter().Press(AdCardKind::Splash, AdUserAction::Skip);
    world.StepFrames(2);
    ASSERT_FALSE(world.Presenter().CardShown(AdCardKind::Splash).has_value());
}

struct GateCase {
    LocalDateTime moment;
    bool showsAds;
};

// Both ends of the month are closed: 31 May 23:59 shows ads, 1 June and 30 June 23:59:59 do not, 1
// July does. The June dates of 2020 and 2022 show that the year counts too.
TEST(AdGateTest, ClosedThroughJune2021LocalTimeOnly) {
    const GateCase cases[] = {
        {{.year = 2021, .month = 5, .day = 31, .hour = 23, .minute = 59}, true},
        {{.year = 2021, .month = 6, .day = 1}, false},
        {{.year = 2021, .month = 6, .day = 15, .hour = 12}, false},
        {{.year = 2021, .month = 6, .day = 30, .hour = 23, .minute = 59, .second = 59}, false},
        {{.year = 2021, .month = 7, .day = 1}, true},
        {{.year = 2020, .month = 6, .day = 15}, true},
        {{.year = 2022, .month = 6, .day = 15}, true},
    };
    AdTestWorld world;
    world.LoadScene("SelectMenu");
    for (const GateCase& gate : cases) {
        world.Clock().Set(gate.moment);
        // The number of lines before the call; the log has to grow past it, so that the last line
        // read below comes from this call and not from the previous case.
        const int loggedTrue = static_cast<int>(world.Log().Lines().size());
        EXPECT_EQ(world.Manager().checkIsShowAds(), gate.showsAds)
            << gate.moment.year << "-" << gate.moment.month << "-" << gate.moment.day;
        const std::vector<LogLine> lines = world.Log().Lines();
        ASSERT_GT(static_cast<int>(lines.size()), loggedTrue);
        EXPECT_EQ(lines.back().text, gate.showsAds ? "True" : "False");
    }
}

TEST(AdManagerTest, FirstManagerIsRenamedAndOutlivesLoadsWhileLaterCopiesStayInTheirScene) {
    AdTestWorld world;
    world.LoadScene("SelectMenu");
    AdManager& first = world.Manager();
    EXPECT_EQ(first.GetSceneObject().Name(), "AdManager");
    EXPECT_TRUE(world.GetEngine().IsPersistent(first.GetSceneObject()));

    world.LoadScene("DressUp");
    EXPECT_EQ(AdManager::Instance(), &first);
    // Two managers exist now: the persistent first one and the copy DressUp made, which the engine
    // lists first.
    const std::vector<AdManager*> managers = world.GetEngine().FindComponentsOfType<AdManager>();
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_FALSE(world.GetEngine().IsPersistent(managers.front()->GetSceneObject()));

    // The renaming does not depend on being the first: a later copy loses the name Ads as well,
    // but does not replace Instance().
    SceneObject& renamed = world.GetEngine().ActiveScene().CreateObject("Ads");
    renamed.AddComponent<AdManager>();
    EXPECT_EQ(renamed.Name(), "AdManager");
    EXPECT_EQ(AdManager::Instance(), &first);
}

TEST(RewardedVideoTest, LocationWithNoVideoHeldIsUnlockedAtOnceInTheLoadedSalonOnly) {
    struct Case {
        const char* scene;
        int dressUpUnlocks;
        int facePaintUnlocks;
    };
    for (const Case& salon : {Case{"DressUp", 1, 0}, Case{"FacePaintSalon", 0, 1}}) {
        AdTestWorld world;
        world.LoadScene(salon.scene);
        ASSERT_FALSE(IsHolding(world));
        // Nothing is held, so the unlock message goes out within the call itself and the counts
        // can be read without stepping a frame.
        world.Manager().ShowRewardAd();
        EXPECT_EQ(world.UnlocksOf("DressUpSalonController"), salon.dressUpUnlocks) << salon.scene;
        EXPECT_EQ(world.UnlocksOf("FacePaintSalon"), salon.facePaintUnlocks) << salon.scene;
        // A second locked item asks again and is unlocked at its own tap.
        world.Manager().ShowRewardAd();
        // One unlock per call in the loaded salon and none in the other, 2 + 0 or 0 + 2.
        EXPECT_EQ(world.UnlocksOf("DressUpSalonController") + world.UnlocksOf("FacePaintSalon"), 2) << salon.scene;
    }
}

TEST(RewardedVideoTest, RewardOutsideTheSalonsUnlocksNothingAndDoesNotFail) {
    AdTestWorld world;
    world.LoadScene("SelectMenu");
    // SelectMenu has no salon controller, so the reward finds no receiver; that must raise neither
    // a caught failure nor an error line.
    world.Manager().ShowRewardAd();
    world.StepFrames(1);
    EXPECT_EQ(world.GetEngine().CaughtFailures(), 0);
    EXPECT_EQ(world.Log().Count(LogLevel::Error), 0);
}

TEST(RewardedVideoTest, LoadSendsOnlyTheFixedUserIdAndKeepsTheVideo) {
    AdTestWorld world;
    world.LoadScene("DressUp");
    StartSdk(world);
    world.Manager().LoadRewardAd();
    // The simulated SDK refuses any other user id, so a held video proves the request's form.
    ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world); }, 1));
    EXPECT_TRUE(world.Log().Contains("OnRewardVideoAdLoad"));
    EXPECT_TRUE(world.Log().Contains("OnRewardVideoCached"));
}

// One run of a video: how the simulated SDK rewards it, and the unlock count and log line expected
// from that.
struct PlaybackCase {
    const char* story;
    bool verified;
    RewardTiming timing;
    int dressUpUnlocks;
    const char* verifyLine;
};

TEST(RewardedVideoTest, OnlyAVerifiedRewardUnlocksAndEveryCloseStartsTheNextLoad) {
    const PlaybackCase cases[] = {
        {"verified before close", true, RewardTiming::BeforeClose, 1, "verify:True amount:0 name:"},
        {"verified after close", true, RewardTiming::AfterClose, 1, "verify:True amount:0 name:"},
        {"not verified", false, RewardTiming::BeforeClose, 0, "verify:False amount:0 name:"},
    };
    for (const PlaybackCase& playback : cases) {
        SimulatedAdOutcomes outcomes;
        outcomes.rewardVerified = playback.verified;
        outcomes.rewardTiming = playback.timing;
        AdTestWorld world({.outcomes = outcomes});
        world.LoadScene("DressUp");
        StartSdk(world);
        world.Manager().LoadRewardAd();
        ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world); }, 1)) << playback.story;
        // Keeping a share of the shown video holds its address in use, so a different pointer
        // later does mean another video.
        const std::shared_ptr<RewardVideoAd> shown = world.Manager().HeldRewardAd();

        world.Manager().ShowRewardAd();
        EXPECT_EQ(world.UnlocksOf("DressUpSalonController"), 0) << playback.story << ": not before the video";
        ASSERT_TRUE(world.RunUntil([&] { return world.Log().Contains("rewardVideoAd close"); }, 30)) << playback.story;
        // No second LoadRewardAd is called here; the close itself has to start the load.
        ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world) && world.Manager().HeldRewardAd() != shown; }, 1))
            << playback.story << ": a new video is loaded after the close";
        // Lets a reward that is sent after the close arrive before the unlocks are counted.
        world.StepFrames(2);

        EXPECT_TRUE(world.Log().Contains("rewardVideoAd show")) << playback.story;
        EXPECT_TRUE(world.Log().Contains("rewardVideoAd complete")) << playback.story;
        EXPECT_TRUE(world.Log().Contains(playback.verifyLine)) << playback.story;
        // The unverified video also plays to its end and logs complete, so the verify result alone
        // accounts for its 0 unlocks.
        EXPECT_EQ(world.UnlocksOf("DressUpSalonController"), playback.dressUpUnlocks) << playback.story;
        EXPECT_EQ(world.UnlocksOf("FacePaintSalon"), 0) << playback.story;
    }
}

TEST(RewardedVideoTest, LoadErrorLeavesNoVideoSoTheTapUnlocksAtOnce) {
    SimulatedAdOutcomes outcomes;
    // An SDK that fills nothing answers the load with an error, which leaves the manager without a
    // video, as if it had not asked.
    outcomes.rewardVideo.fills = false;
    AdTestWorld world({.outcomes = outcomes});
    world.LoadScene("FacePaintSalon");
    StartSdk(world);
    world.Manager().LoadRewardAd();
    world.StepFrames(2);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnRewardError: no ad to fill"));
    EXPECT_FALSE(IsHolding(world));
    world.Manager().ShowRewardAd();
    EXPECT_EQ(world.UnlocksOf("FacePaintSalon"), 1);
}

TEST(RewardedVideoTest, NewSalonReleasesTheVideoOfTheLastOne) {
    AdTestWorld world;
    world.LoadScene("FacePaintSalon");
    StartSdk(world);
    world.Manager().LoadRewardAd();
    ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world); }, 1));
    // A second owner keeps the object alive after the manager lets go, so the released video can
    // still be asked to play.
    const std::shared_ptr<RewardVideoAd> earlier = world.Manager().HeldRewardAd();

    world.LoadScene("DressUp");
    world.Manager().LoadRewardAd();
    // The load drops the old video at once and the new one arrives later, so the manager is empty
    // in between.
    EXPECT_FALSE(IsHolding(world));
    ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world); }, 1));
    // A released video refuses to play.
    earlier->ShowRewardVideoAd();
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "ad not shown: it was released"));
}

TEST(RewardedVideoTest, EventsForAManagerThatIsGoneAreDropped) {
    AdTestWorld world;
    world.LoadScene("SelectMenu");
    StartSdk(world);
    world.LoadScene("DressUp");
    // The scene's own copy asks, then leaves with its scene before the answer arrives.
    AdManager* copy = world.GetEngine().ActiveScene().FindComponentsOfType<AdManager>().front();
    ASSERT_NE(copy, AdManager::Instance());
    copy->LoadRewardAd();
    // The scene change takes copy with it, so the pointer is not used from here on; the frames
    // after it give the pending answer time to come and be dropped.
    world.LoadScene("SelectMenu");
    world.StepFrames(3);
    EXPECT_FALSE(world.Log().Contains("OnRewardVideoAdLoad"));
    EXPECT_EQ(world.GetEngine().CaughtFailures(), 0);
}

TEST(RewardedVideoTest, DownloadProgressOfAnAdvertisedAppIsLogged) {
    SimulatedAdOutcomes outcomes;
    outcomes.interactionType = downloadInteractionType;
    outcomes.downloadSequence = {{DownloadEventKind::Active, 10, 1},   {DownloadEventKind::Paused, 10, 1},
                                 {DownloadEventKind::Failed, 10, 1},   {DownloadEventKind::Finished, 10, 10},
                                 {DownloadEventKind::Installed, 10, 10}};
    AdTestWorld world({.outcomes = outcomes});
    world.LoadScene("DressUp");
    StartSdk(world);
    world.Manager().LoadRewardAd();
    ASSERT_TRUE(world.RunUntil([&] { return IsHolding(world); }, 1));
    world.Manager().ShowRewardAd();
    world.StepFrames(1);
    ASSERT_TRUE(world.Presenter().Press(AdCardKind::RewardedVideo, AdUserAction::Click));
    // Installed is the last event of the sequence, so once its line is logged the other four can
    // be checked in any order.
    ASSERT_TRUE(world.RunUntil([&] { return world.Log().Contains("安装完成，点击下载区域打开"); }, 10));
    EXPECT_TRUE(world.Log().Contains("rewardVideoAd bar click"));
    EXPECT_TRUE(world.Log().Contains("下载中，点击下载区域暂停"));
    EXPECT_TRUE(world.Log().Contains("下载暂停，点击下载区域继续"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "下载失败，点击下载区域重新下载"));
    EXPECT_TRUE(world.Log().Contains("下载完成，点击下载区域重新下载"));
}

}  // namespace
}  // namespace pelmora
