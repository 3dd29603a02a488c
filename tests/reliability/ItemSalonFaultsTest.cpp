// Both item salons treat a scene that lacks what a shared step needs the same way: the step
// stops, the boundary logs why at error level, and the salon plays on.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/ChildPath.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

struct SalonCase {
    const char* scene;
    const char* controllerObject;
    // Shown before the home button can be tapped; empty when it is always shown.
    const char* menuButton;
};

SceneObject* LeaveDialogOf(SceneObject& object) {
    if (auto* dressUp = object.GetComponent<DressUpSalonConroller>()) return dressUp->leaveSceneDialog;
    if (auto* facePaint = object.GetComponent<FacePaintSalonController>()) return facePaint->leaveSceneDialog;
    return nullptr;
}

class ItemSalonFaultsTest : public ::testing::TestWithParam<SalonCase> {};

TEST_P(ItemSalonFaultsTest, APopUpWithoutItsQuestionTextFailsAtTheBoundaryAndTheSalonPlaysOn) {
    Harness harness;
    ASSERT_TRUE(harness.LoadScene(GetParam().scene));
    harness.StepFrames(1);
    SceneObject* controller = harness.Find(GetParam().controllerObject);
    ASSERT_NE(controller, nullptr);
    SceneObject* dialog = LeaveDialogOf(*controller);
    ASSERT_NE(dialog, nullptr);
    SceneObject* question = ChildAtPath(*dialog, {1, 0, 1, 0, 0});
    ASSERT_NE(question, nullptr);
    harness.GetEngine().Destroy(*question);
    harness.StepFrames(1);

    if (*GetParam().menuButton) {
        ASSERT_TRUE(harness.Tap(GetParam().menuButton));
    }
    ASSERT_TRUE(harness.Tap("HomeButton"));
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "has no question text at child path 1/0/1/0/0"));
    EXPECT_FALSE(dialog->ActiveSelf());

    ASSERT_TRUE(harness.Tap("GroupButton0"));
    harness.StepSeconds(0.5);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothItemSalons, ItemSalonFaultsTest,
                         ::testing::Values(SalonCase{"DressUp", "DressUpSalonController", "MenuButton"},
                                           SalonCase{"FacePaintSalon", FacePaintSalonController::objectName, ""}),
                         [](const ::testing::TestParamInfo<SalonCase>& salon) { return std::string(salon.param.scene); });

}  // namespace
}  // namespace pelmora
