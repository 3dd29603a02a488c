/*
 * Drives taps, presses and drags through the harness and checks which button's click count
 * changes. The plain tests place buttons straight on the canvas, while the list tests use ten
 * buttons inside a masked scroll view. Input is aimed at screen rectangles read from the live
 * layout, and frames are stepped afterwards so that the UI handles it before the counters, pressed
 * state and scroll position are checked.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

namespace pelmora {
namespace {

// GoogleTest builds a new fixture for each test, so no scene, canvas or pointer target carries
// over from one test to the next.
class PointerRoutingTest : public ::testing::Test, public UiFixture {};

TEST_F(PointerRoutingTest, ATapOnOverlappingButtonsReachesOnlyTheTopOne) {
    int bottomClicks = 0;
    int topClicks = 0;
    // Both buttons have the same size and default placement, so only the order of creation decides
    // which is on top.
    AddButton(*canvas, "Bottom", {.sizeDelta = {400, 200}}, bottomClicks);
    Button& top = AddButton(*canvas, "Top", {.sizeDelta = {400, 200}}, topClicks);
    // A decoration drawn over both that does not take presses.
    AddImage(*canvas, "Sparkle", {.sizeDelta = {400, 200}}).raycastTarget = false;

    ASSERT_TRUE(harness.Tap(top.GetSceneObject()));
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);

    // Non-interactable, the top button still takes the press, so nothing below clicks either.
    top.SetInteractable(false);
    harness.Tap(top.GetSceneObject());
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
}

TEST_F(PointerRoutingTest, APressReleasedOffTheButtonDoesNotClickAndThePressedLookGoesAway) {
    int clicks = 0;
    Button& button = AddButton(*canvas, "Play", {.sizeDelta = {200, 200}}, clicks);
    const Vector2 centre = harness.ScreenRectOf(button.GetSceneObject())->Center();

    // The press and the release are in separate frames, so the pressed state can be checked while
    // the pointer is still down.
    Input::InjectPointerDown(centre);
    harness.StepFrames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(Input::IsPressTakenByUi());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, button.pressedScale);
    EXPECT_LT(button.targetGraphic->stateTint.r, 1.0f);

    // The button is 200 wide and the pointer started at its centre, so this move carries it far
    // beyond the right edge before the release.
    Input::InjectPointerMove({centre.x + 500, centre.y});
    Input::InjectPointerUp({centre.x + 500, centre.y});
    harness.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(button.targetGraphic->stateTint.r, 1.0f);
}

class ScrollListTest : public PointerRoutingTest {
protected:
    // Builds an 800 x 600 window over a 2000-high content strip. Ten rows of 200 fill the strip
    // exactly, so three rows show at a time and the content can scroll by 2000 - 600 = 1400.
    ScrollListTest() {
        Image& viewport = AddImage(*canvas, "Viewport", {.sizeDelta = {800, 600}}, {1, 1, 1, 0.2f});
        viewport.GetSceneObject().AddComponent<RectMask>();
        scroll = &viewport.GetSceneObject().AddComponent<ScrollRect>();
        RectTransform& content = RectTransform::Create(viewport.GetSceneObject(), "Content",
                                                       {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 2000}});
        auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {800, 200};
        grid.constraint = GridConstraint::FixedColumnCount;
        grid.constraintCount = 1;
        // The items get an empty layout because the grid sizes and places them. Each listener
        // keeps a reference to its counter, so the counters are members and not locals of this
        // constructor.
        for (int index = 0; index < 10; ++index) items[index] = &AddButton(content.GetSceneObject(), "Item" + std::to_string(index), {}, clicks[index]);
        scroll->content = &content;
        // Lets the layout run once, since the tests read the items' screen rectangles straight
        // away.
        harness.StepFrames(1);
    }

    ScrollRect* scroll = nullptr;
    Button* items[10] = {};
    int clicks[10] = {};
};

TEST_F(ScrollListTest, APressThatBecomesADragScrollsAndDoesNotClick) {
    // Item 1 spans 200 to 400 below the content's top, so its centre starts in the middle of the
    // 600-high view.
    const Vector2 start = harness.ScreenRectOf(items[1]->GetSceneObject())->Center();
    harness.Drag(start, {start.x, start.y + 300}, 10);
    EXPECT_EQ(clicks[1], 0);
    EXPECT_FALSE(items[1]->IsPressed());
    EXPECT_GT(scroll->ContentPosition().y, 250.0f) << "the content follows the finger upwards";

    // Once the glide has settled, a plain tap on the item in the middle of the view clicks it.
    harness.StepSeconds(4);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const Vector2 middle = harness.ScreenRectOf(scroll->GetSceneObject())->Center();
    harness.TapAt(middle);
    // The total covers all ten items since the test began, so a stray click from the drag or on a
    // neighbour fails the last check too.
    int clicked = 0;
    for (int index = 0; index < 10; ++index) {
        if (harness.ScreenRectOf(items[index]->GetSceneObject())->Contains(middle)) {
            EXPECT_EQ(clicks[index], 1) << "item " << index;
        }
        clicked += clicks[index];
    }
    EXPECT_EQ(clicked, 1) << "content position " << scroll->ContentPosition().y;
}

TEST_F(ScrollListTest, ContentPulledPastItsStartSpringsBackAndHiddenItemsCannotBeTapped) {
    const Vector2 start = harness.ScreenRectOf(items[0]->GetSceneObject())->Center();
    harness.Drag(start, {start.x, start.y - 400}, 8);
    EXPECT_LT(scroll->ContentPosition().y, -20.0f) << "pulled down past the top";
    EXPECT_GT(scroll->ContentPosition().y, -400.0f) << "but held back like a rubber band";
    harness.StepSeconds(1.5);
    EXPECT_NEAR(scroll->ContentPosition().y, 0.0f, 0.5f);

    // Item 5 lies below the viewport's bottom edge until the list is scrolled.
    harness.Tap(items[5]->GetSceneObject());
    EXPECT_EQ(clicks[5], 0);
    // Item 5 spans 1000 to 1200 in the content. Scrolled by 800 it lies 200 to 400 below the
    // view's top, fully visible.
    scroll->SetContentPosition({0, 800});
    harness.StepFrames(1);
    harness.Tap(items[5]->GetSceneObject());
    EXPECT_EQ(clicks[5], 1);
}

}  // namespace
}  // namespace pelmora
