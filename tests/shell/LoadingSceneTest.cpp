// The loading scene: the target named beforehand loads 2.5 s after the loading scene starts.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "shell/PreloadScript.h"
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

}  // namespace
}  // namespace pelmora
