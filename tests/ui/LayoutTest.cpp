/*
 * Checks layout by numbers, from anchors, pivots and offsets to reparenting, camera conversion,
 * canvas fitting and the grid. Several tests hang rectangles on the parent from MakeParent, whose
 * edges lie at x = -200 and 200 and y = -100 and 100, so the expected corners can be worked out by
 * hand. Nothing is drawn and no frame is stepped: results are read straight after the setters, or
 * after a direct call to FitToScreen or ApplyLayout.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr float tolerance = 1e-3f;

// Compares x and y alone; a test that cares about depth checks z itself.
void ExpectNear(Vector3 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

class LayoutTest : public ::testing::Test {
protected:
    Scene& ActiveScene() { return harness.GetEngine().ActiveScene(); }
    // A 400 x 200 rectangle centred on the world origin.
    RectTransform& MakeParent() {
        // Position, anchors and pivot keep their defaults, and the expected corners in the tests
        // below rely on these centring the parent on the origin.
        auto& parent = ActiveScene().CreateObject("Parent").AddComponent<RectTransform>();
        parent.SetSizeDelta({400.0f, 200.0f});
        return parent;
    }

    Harness harness;
};

struct CornerCase {
    const char* story;
    RectLayout layout;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    // In degrees; positive turns counter-clockwise.
    float rotation = 0.0f;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> corners;
};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsGiveTheseWorldCorners) {
    // sizeDelta is added to the span between the anchors. Stretched, the width is 400 - 20 = 380,
    // so x runs from -190 to 190. Pinned top-left, the pivot sits at (-200 + 10, 100 - 10) =
    // (-190, 90) and the rectangle hangs 100 right and 50 down from it. The strip takes the whole
    // width of 400 and starts at y = -100 + 5 = -95, ending 30 higher.
    const CornerCase cases[] = {
        {"centred", {.sizeDelta = {100, 50}}, {1, 1, 1}, 0, {{{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}}},
        {"stretched with a margin",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}},
         {1, 1, 1}, 0, {{{-190, -90}, {-190, 90}, {190, 90}, {190, -90}}}},
        {"pinned to the top-left corner",
         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -10}, .sizeDelta = {100, 50}},
         {1, 1, 1}, 0, {{{-190, 40}, {-190, 90}, {-90, 90}, {-90, 40}}}},
        {"a strip along the bottom",
         {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 5}, .sizeDelta = {0, 30}},
         {1, 1, 1}, 0, {{{-200, -95}, {-200, -65}, {200, -65}, {200, -95}}}},
        {"mirrored left-right: bottom-left lies right of bottom-right",
         {.anchoredPosition = {100, 0}, .sizeDelta = {100, 50}},
         {-1, 1, 1}, 0, {{{150, -25}, {150, 25}, {50, 25}, {50, -25}}}},
        {"turned a quarter counter-clockwise",
         {.sizeDelta = {100, 50}}, {1, 1, 1}, 90, {{{25, -50}, {-25, -50}, {-25, 50}, {25, 50}}}},
    };
    RectTransform& parent = MakeParent();
    for (const CornerCase& testCase : cases) {
        RectTransform& child = RectTransform::Create(parent.GetSceneObject(), testCase.story, testCase.layout);
        // Scale and rotation act about the pivot, and the corners keep their names rather than
        // being sorted again. Mirrored, the bottom-left corner at -50 from the centre flips to 100
        // + 50 = 150. Turned by 90 degrees, a point (x, y) goes to (-y, x), so (-50, -25) becomes
        // (25, -50).
        child.GetTransform().SetLocalScale(testCase.scale);
        child.GetTransform().SetLocalRotation(testCase.rotation);
        const std::array<Vector3, 4> corners = child.GetWorldCorners();
        for (std::size_t index = 0; index < 4; ++index) {
            ExpectNear(corners[index], testCase.corners[index], std::string(testCase.story) + ", corner " + std::to_string(index));
        }
    }
}

TEST_F(LayoutTest, EdgeOffsetsMoveOneEdgePairAndReadBack) {
    RectTransform& parent = MakeParent();
    // The uneven pivot matters: the offsets must describe the edges wherever the pivot lies,
    // though the anchored position behind them depends on it.
    RectTransform& panel = RectTransform::Create(parent.GetSceneObject(), "Panel",
                                                 {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.3f, 0.8f}, .sizeDelta = {0, 0}});
    // OffsetMin places the left and bottom edges from the lower anchor: -200 + 10 = -190 and -100
    // + 20 = -80. OffsetMax does the same for right and top: 200 - 30 = 170 and 100 - 40 = 60. The
    // second call must leave the first pair alone.
    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-30, -40});
    EXPECT_NEAR(panel.OffsetMin().x, 10, tolerance);
    EXPECT_NEAR(panel.OffsetMin().y, 20, tolerance);
    EXPECT_NEAR(panel.OffsetMax().x, -30, tolerance);
    EXPECT_NEAR(panel.OffsetMax().y, -40, tolerance);
    ExpectNear(panel.GetWorldCorners()[0], {-190, -80}, "bottom-left");
    ExpectNear(panel.GetWorldCorners()[2], {170, 60}, "top-right");

    // The top edge back onto its anchor, the right edge left alone.
    panel.SetOffsetMax({panel.OffsetMax().x, 0});
    ExpectNear(panel.GetWorldCorners()[2], {170, 100}, "top-right after the top edge moved");
    ExpectNear(panel.GetWorldCorners()[0], {-190, -80}, "bottom-left unmoved");
}

TEST_F(LayoutTest, StretchedChildrenFollowAResizedParentAndKeepTheirAnchoredPosition) {
    RectTransform& parent = MakeParent();
    RectTransform& fill = RectTransform::Create(parent.GetSceneObject(), "Fill",
                                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}});
    RectTransform& badge = RectTransform::Create(fill.GetSceneObject(), "Badge",
                                                 {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-15, -15}, .sizeDelta = {30, 30}});
    // Resized after both children exist, so their corners must follow without being set again. The
    // parent's top-right is now (300, 150); the fill stays 10 inside it at (290, 140). The badge's
    // centre lies 15 in from there and its half size is 15, so its corner meets the same point.
    parent.SetSizeDelta({600, 300});
    ExpectNear(fill.GetWorldCorners()[2], {290, 140}, "stretched child's top-right");
    ExpectNear(badge.GetWorldCorners()[2], {290, 140}, "grandchild pinned to the top-right");
    EXPECT_NEAR(badge.AnchoredPosition().x, -15, tolerance);
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPlaceAndCorners) {
    RectTransform& first = MakeParent();
    first.GetTransform().SetLocalPosition({100, 50, 0});
    first.GetTransform().SetLocalScale({2, 2, 1});
    auto& second = ActiveScene().CreateObject("Second").AddComponent<RectTransform>();
    second.GetTransform().SetLocalPosition({-30, 10, 0});
    second.GetTransform().SetLocalRotation(90);
    RectTransform& tool = RectTransform::Create(first.GetSceneObject(), "Tool", {.anchoredPosition = {20, 10}, .sizeDelta = {40, 20}});

    // Taken from the run itself, so the test compares places and not fixed numbers. The tool's
    // centre starts at (100 + 2 * 20, 50 + 2 * 10) = (140, 70) and it measures 80 x 40 in the
    // world. Under an unscaled parent turned by 90 degrees, its local values have to change to
    // keep that.
    const std::array<Vector3, 4> before = tool.GetWorldCorners();
    tool.GetSceneObject().SetParent(&second.GetSceneObject());
    const std::array<Vector3, 4> after = tool.GetWorldCorners();
    for (std::size_t index = 0; index < 4; ++index) ExpectNear(after[index], before[index].XY(), "corner " + std::to_string(index));
}

TEST_F(LayoutTest, ScreenAndWorldPointsRoundTripThroughTheCamera) {
    SceneObject& eye = ActiveScene().CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetLocalPosition({1, 2, -10});
    Camera& camera = eye.AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), &camera);

    // The view is 10 units high over 1920 pixels, so 192 pixels make one unit. The top-right pixel
    // is 540 / 192 = 2.8125 right of the camera and 960 / 192 = 5 above it, which gives y = 7. The
    // third value is the distance from the camera: 10 in front of z = -10 is z = 0.
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {1, 2}, "screen centre");
    ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 10}), {1 + 540.0f / 192.0f, 7}, "top-right pixel");
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0, 10}).z, 0, tolerance);
    // Three different depths, one of them on the camera's own plane, show that z survives the trip
    // as well as x and y.
    for (const Vector3 screen : {Vector3{0, 0, 0}, Vector3{123.5f, 1700, 10}, Vector3{1080, 5, 3}}) {
        const Vector3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, tolerance);
        EXPECT_NEAR(back.y, screen.y, tolerance);
        EXPECT_NEAR(back.z, screen.z, tolerance);
    }
}

TEST_F(LayoutTest, TheCanvasCoversTheCameraViewOnAnyScreen) {
    SceneObject& eye = ActiveScene().CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    const Camera& camera = eye.AddComponent<Camera>();
    Canvas& canvas = Canvas::Create(ActiveScene());
    const auto& rectangle = *canvas.GetComponent<RectTransform>();

    struct ScreenCase {
        int width;
        int height;
        Vector2 canvasSize;
    };
    // A canvas size of {0, 0} means the size is not checked for that screen, just the corners.
    // Half the reference resolution, 540 x 960, must still give a canvas of 1080 x 1920 units.
    const ScreenCase screens[] = {{540, 960, {1080, 1920}}, {1080, 1920, {1080, 1920}}, {1080, 2340, {0, 0}}, {1536, 2048, {0, 0}}};
    for (const ScreenCase& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        canvas.FitToScreen();
        const std::string what = std::to_string(screen.width) + " x " + std::to_string(screen.height);
        if (screen.canvasSize.x > 0) {
            EXPECT_NEAR(rectangle.Size().x, screen.canvasSize.x, tolerance) << what;
            EXPECT_NEAR(rectangle.Size().y, screen.canvasSize.y, tolerance) << what;
        }
        const std::array<Vector3, 4> corners = rectangle.GetWorldCorners();
        // The height stays at 10 units while the width follows the screen's shape: 1536 x 2048
        // sees 10 * 1536 / 2048 = 7.5 units, so its corners lie at x = -3.75 and 3.75.
        ExpectNear(corners[0], {-camera.WorldWidth() / 2, -5}, what + " bottom-left");
        ExpectNear(corners[2], {camera.WorldWidth() / 2, 5}, what + " top-right");
        EXPECT_NEAR(corners[0].z, 0, tolerance) << what << ": the canvas lies at its plane distance";
    }
    // The screen size is shared by the process, and the harness destructor puts back the output
    // size alone. The loop uses EXPECT and not ASSERT, so a failed check still reaches this line.
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

TEST_F(LayoutTest, AGridPlacesActiveChildrenRowByRowAndTheFitterSizesItsContent) {
    RectTransform& parent = MakeParent();
    RectTransform& content = RectTransform::Create(parent.GetSceneObject(), "Content",
                                                   {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {0, 0}});
    auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    auto& fitter = content.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = FitMode::PreferredSize;
    RectTransform* cells[6] = {};
    for (int index = 0; index < 6; ++index) cells[index] = &RectTransform::Create(content.GetSceneObject(), "Cell" + std::to_string(index));
    // Leaves 0, 2, 3, 4 and 5 to be placed; an inactive cell must not hold a gap open.
    cells[1]->GetSceneObject().SetActive(false);

    fitter.ApplyLayout();
    grid.ApplyLayout();
    // Two columns take 2 * 100 + 10 = 210 and three rows take 3 * 100 + 2 * 10 = 320.
    EXPECT_NEAR(content.Size().x, 210, tolerance);
    EXPECT_NEAR(content.Size().y, 320, tolerance) << "five active cells make three rows";
    // Cell 5 is the fifth active one: third row, first column.
    EXPECT_NEAR(cells[5]->AnchoredPosition().x, 50, tolerance);
    // Positions are cell centres measured from the content's top-left corner, with y negative
    // downwards: the third row is at -(2 * 110 + 50) = -270, the second column at 110 + 50 = 160.
    EXPECT_NEAR(cells[5]->AnchoredPosition().y, -270, tolerance);
    EXPECT_NEAR(cells[2]->AnchoredPosition().x, 160, tolerance) << "the second active cell takes column two";
}

}  // namespace
}  // namespace pelmora
