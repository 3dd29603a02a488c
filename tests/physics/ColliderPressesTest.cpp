/*
 * Plays pointer input into a running engine and checks which scene objects hear of a press and its
 * release. The fixture sets up a camera and two overlapping tools, each with a box collider and a
 * recorder that appends to one shared list. Injected input takes effect when the harness steps a
 * frame, so the tests step after each injection and then read the list, whose order shows who was
 * told what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderPresses.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// The list belongs to the fixture and is used without a null check, so it has to be set before the
// first press.
class PressRecorder : public Component {
public:
    std::vector<std::string>* events = nullptr;

    void OnPointerDown() override { events->push_back(GetSceneObject().Name() + " down"); }
    void OnPointerUp() override { events->push_back(GetSceneObject().Name() + " up"); }
};

class ColliderPressesTest : public ::testing::Test {
protected:
    ColliderPressesTest() {
        Engine& engine = harness.GetEngine();
        // The harness brings input, the UI routing and the presses, in that order.
        presses = engine.GetSystem<ColliderPresses>();
        SceneObject& cameraObject = engine.ActiveScene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Camera>();
        // Both tools are centred in front of the camera at depth -10. Sponge at depth 0 is nearer
        // than Towel at 1, so a press on the centre should reach Sponge alone.
        AddTool("Sponge", {0.0f, 0.0f, 0.0f});
        AddTool("Towel", {0.0f, 0.0f, 1.0f});
    }

    void AddTool(const std::string& name, Vector3 position) {
        SceneObject& tool = harness.GetEngine().ActiveScene().CreateObject(name);
        tool.GetTransform().SetLocalPosition(position);
        tool.AddComponent<BoxCollider>().size = {2.0f, 2.0f};
        tool.AddComponent<PressRecorder>().events = &events;
    }

    // The camera and both tools share x and y of 0, so this screen point lies over both tools.
    static Vector2 ScreenCentre() {
        return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    }

    // Press, move and release each get a frame of their own, so each is handled before the next
    // one is injected.
    void Tap(Vector2 down, Vector2 up) {
        Input::InjectPointerDown(down);
        harness.StepFrames(1);
        Input::InjectPointerMove(up);
        harness.StepFrames(1);
        Input::InjectPointerUp(up);
        harness.StepFrames(1);
    }

    // A full-screen button over the tools, as a pop-up's blocker would be.
    void CoverWithButton() {
        Canvas& canvas = Canvas::Create(harness.GetEngine().ActiveScene());
        // Anchors from (0, 0) to (1, 1) stretch the button over its whole parent, so it covers the
        // screen centre.
        RectTransform& cover = RectTransform::Create(canvas.GetSceneObject(), "Blocker",
                                                     {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}});
        cover.GetSceneObject().AddComponent<Image>();
        cover.GetSceneObject().AddComponent<Button>();
    }

    Harness harness;
    ColliderPresses* presses = nullptr;
    std::vector<std::string> events;
};

TEST_F(ColliderPressesTest, APressReachesTheFirstColliderAndItsReleaseFollowsAnywhere) {
    Input::InjectPointerDown(ScreenCentre());
    harness.StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Sponge down"});
    ASSERT_NE(presses->PressedObject(), nullptr);
    EXPECT_EQ(presses->PressedObject()->Name(), "Sponge");

    // The pointer leaves the tool before the release, and Sponge must still get it: the release
    // goes to the object that was pressed, not to what is under the pointer.
    Input::InjectPointerMove({10.0f, 10.0f});
    harness.StepFrames(1);
    Input::InjectPointerUp({10.0f, 10.0f});
    harness.StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Sponge down", "Sponge up"}));
    EXPECT_EQ(presses->PressedObject(), nullptr);
}

TEST_F(ColliderPressesTest, PressesOnNothingOrTakenByTheUiReachNoCollider) {
    // The press in the corner hits no tool. Letting go over Sponge then sends nothing, because a
    // release needs a press on the same object first.
    Tap({10.0f, 10.0f}, ScreenCentre());
    CoverWithButton();
    // The same centre point reaches Sponge in the other tests; here the button takes the press
    // first.
    Tap(ScreenCentre(), ScreenCentre());
    EXPECT_TRUE(events.empty());
}

TEST_F(ColliderPressesTest, AToolRemovedWhileHeldGetsNoRelease) {
    Input::InjectPointerDown(ScreenCentre());
    harness.StepFrames(1);
    // The object goes while the button is still down, and the frame after it lets the engine deal
    // with that before the release comes.
    harness.GetEngine().Destroy(*harness.Find("Sponge"));
    harness.StepFrames(1);
    Input::InjectPointerUp(ScreenCentre());
    harness.StepFrames(1);
    // Towel lies under the pointer by now, but it was never pressed, so it gets no release either.
    EXPECT_EQ(events, std::vector<std::string>{"Sponge down"});
}

}  // namespace
}  // namespace pelmora
