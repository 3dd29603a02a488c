// The salon's smaller item components: the dragged item and the list layout freeze.

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "kit/ItemDragScript.h"
#include "kit/ItemSelectScrollCustomLayout.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Follows one drag from start to end: grabbing enlarges the item, each frame closes a share of the
// gap to the finger, and letting go restores the scale at once but brings the item home gradually.
TEST(ItemDragScriptTest, FollowsTheFingerWhileHeldAndGlidesBackWhenLetGo) {
    Harness harness;
    Scene& scene = harness.GetEngine().ActiveScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();

    SceneObject& item = scene.CreateObject("Item");
    // Placed before the component is added, because the component takes its start position from
    // here.
    item.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto& drag = item.AddComponent<ItemDragScript>();
    drag.draggingSpeed = 6.0f;
    drag.scaleWhenGrabbed = true;
    drag.scaleVector = {1.3f, 1.3f, 1.0f};
    drag.returnToStartPosition = true;
    EXPECT_EQ(drag.startPosition, (Vector3{1.0f, 2.0f, 0.0f}));

    // Uses the component's own depth, as the world point under a finger can depend on the distance
    // from the camera.
    const Vector3 target = camera.ScreenToWorldPoint({300.0f, 500.0f, ItemDragScript::heldDepth});
    Input::InjectPointerMove({300.0f, 500.0f});
    drag.OnPointerDown();
    EXPECT_TRUE(drag.isHoldingItem);
    EXPECT_EQ(item.GetTransform().LocalScale(), drag.scaleVector);
    // The squared distance, with depth left out. The gap shrinks to 0.9 of itself in a frame, so
    // this value shrinks to 0.9 * 0.9 = 0.81, which is why the check below has the factor twice.
    const auto distanceToTarget = [&] {
        const Vector3 gap = target - item.GetTransform().Position();
        return gap.x * gap.x + gap.y * gap.y;
    };
    const float before = distanceToTarget();
    harness.StepFrames(1);
    const float afterOneFrame = distanceToTarget();
    EXPECT_LT(afterOneFrame, before);
    // A tenth of the gap per frame at 6 per second and 60 frames per second.
    EXPECT_NEAR(afterOneFrame, before * 0.9f * 0.9f, before * 0.01f);
    // About 180 frames, enough to leave practically nothing of the gap: 0.9 to the power of 180 is
    // below one in a hundred million.
    harness.StepSeconds(3.0);
    EXPECT_LT(distanceToTarget(), 1e-3f);

    drag.OnPointerUp();
    EXPECT_EQ(item.GetTransform().LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    harness.StepSeconds(5.0);
    const Vector3 rest = item.GetTransform().LocalPosition();
    EXPECT_NEAR(rest.x, 1.0f, 1e-2f);
    EXPECT_NEAR(rest.y, 2.0f, 1e-2f);
    // Only x and y return to the start position; the depth settles at a fixed resting value
    // instead, checked with a wider margin.
    EXPECT_NEAR(rest.z, ItemDragScript::restingDepth, 1e-1f);
}

// The freeze is spread over frames: DoLayout itself disables nothing, the fitter goes after one
// frame and the grid after the next. Code that changes the list before both are off still has them
// at work.
TEST(ItemSelectScrollCustomLayoutTest, FreezesTheFittingThenTheGridOneFrameApart) {
    Harness harness;
    SceneObject& content = harness.GetEngine().ActiveScene().CreateObject("Content");
    auto& grid = content.AddComponent<GridLayoutGroup>();
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    auto& layout = content.AddComponent<ItemSelectScrollCustomLayout>();
    harness.StepFrames(1);

    layout.DoLayout();
    EXPECT_TRUE(fitter.IsEnabled());
    harness.StepFrames(1);
    EXPECT_FALSE(fitter.IsEnabled());
    EXPECT_TRUE(grid.IsEnabled());
    harness.StepFrames(1);
    EXPECT_FALSE(grid.IsEnabled());

    // Undoing needs no frame; both components are back as soon as the call returns.
    layout.UndoLayout();
    EXPECT_TRUE(fitter.IsEnabled());
    EXPECT_TRUE(grid.IsEnabled());
}

}  // namespace
}  // namespace pelmora
