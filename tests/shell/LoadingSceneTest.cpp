// The loading scene: the target named beforehand loads 2.5 s after the loading scene starts,
// built from images decoded meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/Resources.h"
#include "kit/AnimEvents.h"
#include "kit/TouchReward.h"
#include "kit/PreloadScript.h"
#include "rules/GameController.h"
#include "rules/GlobalVariables.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "salons/facepaint/FacePaintStructure.h"
#include "scenes/loading/LoadingScene.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

TEST(LoadingSceneTest, LoadsTheNamedTargetAfterTwoAndAHalfSecondsEveryVisit) {
    Harness harness;
    harness.Registry().Register("TestTarget", [](Scene& scene) { scene.CreateObject("Target"); });

    PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), "TestTarget");
    ASSERT_EQ(harness.GetEngine().ActiveSceneName(), "PreloadScene");
    for (int visit = 0; visit < 2; ++visit) {
        harness.StepFrames(149);
        EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "PreloadScene");
        harness.StepFrames(1);
        EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "TestTarget");
        // The target stays named: entering again without naming one goes there again.
        ASSERT_TRUE(harness.LoadScene("PreloadScene"));
    }
    EXPECT_EQ(PreloadScript::nextScene, "TestTarget");
}

// A clip event of a scene holding AnimEvents reaches "Loading", whose intro leads on to the splash;
// the long-lived GameController made by the first scene is the one every later scene finds.
TEST(LoadingSceneTest, AnAnimationEventReachesLoadingWhoseIntroLeadsToTheSplash) {
    Harness harness;
    harness.Registry().Register("TestIntro", [](Scene& scene) {
        SceneObject& holder = scene.CreateObject("Intro");
        holder.AddComponent<AnimEvents>();
        AnimationClip clip;
        clip.name = "Intro";
        clip.duration = 0.5f;
        clip.Event(0.5f, "LoadScene");
        holder.AddComponent<Animator>().AddState("Intro", std::move(clip));
    });
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    GameController* first = GameController::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->itemConfigurationFile.value_or("").find("%Hair"), std::string::npos) << "the lock configuration";

    ASSERT_TRUE(harness.LoadScene("TestIntro"));
    ASSERT_TRUE(harness.RunUntil([&] { return harness.GetEngine().ActiveSceneName() == "Loading"; }, 1.0));
    EXPECT_EQ(GameController::Instance, first);
    harness.StepSeconds(introSeconds - 0.1);
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "Loading");
    ASSERT_TRUE(harness.RunUntil([&] { return harness.GetEngine().ActiveSceneName() == "Splash"; }, 0.5));
    EXPECT_EQ(GameController::Instance, first);
}

// The scene holds those it shows only later (the dress-up salon's second page), so they are
// still decoded when the player gets there.
TEST(LoadingSceneTest, TheNextScenesImagesAreDecodedBeforeItIsBuiltAndKeptWhileItLives) {
    Harness harness;
    PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), "DressUp");
    harness.StepFrames(150);
    ASSERT_EQ(harness.GetEngine().ActiveSceneName(), "DressUp");
    harness.StepFrames(2);
    const std::vector<std::string> cached = Resources::CachedImagePaths();
    const std::vector<std::string> later = harness.Registry().ImagesOf("DressUp").later;
    for (const std::string& image : later) EXPECT_TRUE(std::ranges::binary_search(cached, image)) << image;
    EXPECT_NE(std::ranges::find(later, "Items/Bags/bags"), later.end());

    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    EXPECT_FALSE(std::ranges::binary_search(Resources::CachedImagePaths(), std::string("Items/Bags/bags")));
}

// The final screen shows the figure and the clothes the dress-up salon showed: passing the
// loading screen keeps those sheets, so exactly the images it does not share are decoded, however
// far the decoding thread has got when the loading screen's release runs.
TEST(LoadingSceneTest, SheetsTheNextSceneAlsoShowsAreKeptNotDecodedAgain) {
    Harness harness;
    PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), "DressUp");
    harness.StepFrames(152);
    ASSERT_EQ(harness.GetEngine().ActiveSceneName(), "DressUp");
    const std::vector<std::string> shownBefore = Resources::CachedImagePaths();
    const std::uint64_t decodedBefore = Resources::DecodesInProcess();

    PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), "FinalScreen");
    harness.StepFrames(152);
    ASSERT_EQ(harness.GetEngine().ActiveSceneName(), "FinalScreen");
    const SceneImageSet listed = harness.Registry().ImagesOf("FinalScreen");
    std::uint64_t notShared = 0;
    for (const auto* part : {&listed.atStart, &listed.later}) {
        for (const std::string& image : *part) {
            if (!std::ranges::binary_search(shownBefore, image) && Resources::HasImage(image)) ++notShared;
        }
    }
    EXPECT_GT(listed.atStart.size(), notShared) << "the two scenes share sheets";
    EXPECT_EQ(Resources::DecodesInProcess() - decodedBefore, notShared);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

// Opening a design group shows every design as a preview: none may be decoded on the tap.
TEST(LoadingSceneTest, FacePaintDesignGroupsOpenWithoutDecoding) {
    Harness harness;
    PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), "FacePaintSalon");
    harness.StepFrames(150);
    ASSERT_EQ(harness.GetEngine().ActiveSceneName(), "FacePaintSalon");
    harness.StepFrames(2);
    auto* salon = harness.Find("FacePaintSalon")->GetComponent<FacePaintSalonController>();
    ASSERT_NE(salon, nullptr);
    const std::uint64_t decodedBefore = Resources::DecodesOnThisThread();
    for (int group = 0; KindOf(group) == FacePaintGroupKind::Design; ++group) {
        salon->OpenGroup(group);
        harness.StepFrames(1);
    }
    EXPECT_EQ(Resources::DecodesOnThisThread(), decodedBefore);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

// A job done in any salon bursts into sparkles (and the saved picture into confetti) long after
// the scene started: those pictures stay decoded from the loading screen on.
TEST(LoadingSceneTest, RewardsShowWithoutDecodingInTheSalonsThatGiveThem) {
    Harness harness;
    for (const char* scene : {"SpaSalon", "FacePaintSalon", "DressUp", "FinalScreen"}) {
        PreloadScript::LoadThroughLoadingScene(harness.GetEngine(), scene);
        harness.StepFrames(152);
        ASSERT_EQ(harness.GetEngine().ActiveSceneName(), scene);
        const std::uint64_t decodedBefore = Resources::DecodesOnThisThread();
        SceneObject& where = harness.GetEngine().ActiveScene().CreateObject("Job");
        TouchReward::AreaDone(where);
        TouchReward::PictureSaved(where);
        harness.StepFrames(2);
        EXPECT_EQ(Resources::DecodesOnThisThread(), decodedBefore) << scene;
    }
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

// A scene whose list misses an image its build or start loads decodes it here and fails.
TEST(LoadingSceneTest, EverySceneListsTheImagesItsBuildAndStartLoad) {
    Harness harness;
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    ASSERT_NE(GlobalVariables::Instance, nullptr);
    // Another skin than the first, and an outfit, so the lists must follow the state.
    GlobalVariables::Instance->skin = 1;
    GlobalVariables::Instance->hat = "Hats#hats#2";
    GlobalVariables::Instance->dress = "Dresses#dresses#1";
    GlobalVariables::Instance->shoe = "Shoes#shoes#4";
    for (const char* scene :
         {"PreloadScene", "Loading", "Splash", "HomeScreen", "SelectMenu", "SpaSalon", "FacePaintSalon", "DressUp", "FinalScreen"}) {
        Resources::ClearCache();
        std::vector<std::string> listed = harness.Registry().ImagesOf(scene).atStart;
        ImagePrefetch prefetch(listed);
        prefetch.WaitUntilFinished();
        const std::uint64_t decodedBefore = Resources::DecodesOnThisThread();
        ASSERT_TRUE(harness.LoadScene(scene));
        harness.StepFrames(1);
        std::ranges::sort(listed);
        std::vector<std::string> unlisted;
        std::ranges::set_difference(Resources::CachedImagePaths(), listed, std::back_inserter(unlisted));
        EXPECT_EQ(Resources::DecodesOnThisThread(), decodedBefore) << scene << " also loads " << ::testing::PrintToString(unlisted);
    }
}

}  // namespace
}  // namespace pelmora
