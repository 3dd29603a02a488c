#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/QuadCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/paint/PaintSurface.h"
#include "tests/paint/PaintTestPictures.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba red{255, 0, 0, 255};
constexpr int canvasSize = 64;
// The face is 4 x 4 world units at the centre of a camera showing 10 units top to bottom:
// 768 screen pixels, 12 to a canvas pixel, and 16 canvas pixels to a world unit.
constexpr float faceSize = 4.0f;
constexpr float screenPixelsPerCanvasPixel = 12.0f;
// The lower-left corner of the face on screen: half of its 768 pixels back from the centre (540,
// 960), which gives (156, 576).
constexpr Vector2 faceScreenCorner{540.0f - 384.0f, 960.0f - 384.0f};

// Aims at the middle of a canvas pixel, so rounding cannot tip the hit into a neighbour. Pixel (4,
// 32) gives (156 + 4.5 * 12, 576 + 32.5 * 12) = (210, 966).
Vector2 ScreenPointOf(int x, int y) {
    return faceScreenCorner + Vector2{(static_cast<float>(x) + 0.5f) * screenPixelsPerCanvasPixel,
                                      (static_cast<float>(y) + 0.5f) * screenPixelsPerCanvasPixel};
}

// Gives the world point straight in front of a canvas pixel, at 16 pixels to a unit: column 10
// lies at -2 + 10.5 / 16 = -1.34375. A negative depth is between the camera at -10 and the face at
// 0.
Vector3 WorldPointOf(int x, int y, float depth) {
    const float perUnit = canvasSize / faceSize;
    return {-faceSize / 2 + (static_cast<float>(x) + 0.5f) / perUnit, -faceSize / 2 + (static_cast<float>(y) + 0.5f) / perUnit, depth};
}

class PaintSurfaceRayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs on scene load and captures the fixture, which is how the surface
        // pointer comes to name the newly made component.
        harness.Registry().Register("PaintSurfaceRayTest", [this](Scene& scene) {
            SceneObject& eye = scene.CreateObject("Main Camera");
            eye.SetTag("MainCamera");
            eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
            eye.AddComponent<Camera>();
            SceneObject& face = scene.CreateObject("Face");
            face.AddComponent<QuadCollider>().size = {faceSize, faceSize};
            surface = &face.AddComponent<PaintSurface>();
        });
        LoadFace();
    }

    // Also called in the middle of a test to begin again: it builds a new face, points surface at
    // it and gives it a clear canvas. The brush of size 1 marks a single pixel, so the checks can
    // be exact.
    void LoadFace() {
        ASSERT_TRUE(harness.LoadScene("PaintSurfaceRayTest"));
        ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(canvasSize, canvasSize, transparent)));
        surface->SetVectorBrush({.size = 1, .color = ColorOf(red)});
        surface->SetDrawingEnabled(true);
    }

    Rgba At(int x, int y) const { return PixelOf(*surface->CanvasTexture(), x, y); }
    // Looks at all bytes, alpha included, so even a transparent dab with colour left in it would
    // count as paint.
    bool IsBlank() const {
        const auto pixels = surface->PixelBuffer();
        return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t byte) { return byte == 0; });
    }
    // A tool whose tip is the ray source, with its own collider around the tip, as held tools have.
    SceneObject& AddTool(Vector3 position) {
        SceneObject& tool = harness.GetEngine().ActiveScene().CreateObject("Brush");
        tool.GetTransform().SetLocalPosition(position);
        tool.AddComponent<BoxCollider>().size = {1.0f, 1.0f};
        surface->SetRaySource(&tool.GetTransform());
        surface->SetUseAlternativeRay(true);
        return tool;
    }

    Harness harness;
    // Owned by the scene, not the fixture; it is set by the scene builder and must be read afresh
    // after LoadFace.
    PaintSurface* surface = nullptr;
};

TEST_F(PaintSurfaceRayTest, AFastDragLeavesNoGapAndTheNextDragDoesNotJoinIt) {
    harness.Drag(ScreenPointOf(4, 32), ScreenPointOf(60, 32), 2);  // 28 canvas pixels a frame
    for (int x = 4; x <= 60; ++x) EXPECT_EQ(At(x, 32), red) << x;

    harness.Drag(ScreenPointOf(10, 50), ScreenPointOf(50, 50), 1);
    EXPECT_EQ(At(10, 50), red);
    EXPECT_EQ(At(30, 50), red);
    // (35, 41) is the midpoint between the first drag's end (60, 32) and the second's start (10,
    // 50).
    EXPECT_EQ(At(35, 41), transparent) << "the second drag must start a stroke of its own";
}

TEST_F(PaintSurfaceRayTest, TheAlternativeRayPaintsUnderTheRaySourceNotThePointer) {
    SceneObject& tool = AddTool(WorldPointOf(10, 10, -2.0f));
    // The press is far from the tip, so the painted pixel tells which of the two rays was used.
    Input::InjectPointerDown(ScreenPointOf(50, 50));
    harness.StepFrames(1);
    EXPECT_EQ(At(10, 10), red) << "the tool's own collider must not hide the face from its tip";
    EXPECT_EQ(At(50, 50), transparent);

    // Only the tool moves and the pointer stays put, yet the stroke must run on from column 10 to
    // 40.
    tool.GetTransform().SetLocalPosition(WorldPointOf(40, 10, -2.0f));
    harness.StepFrames(1);
    for (int x = 10; x <= 40; ++x) EXPECT_EQ(At(x, 10), red) << x;

    // Back on the pointer: a new stroke there, not a line from the tip.
    surface->SetUseAlternativeRay(false);
    harness.StepFrames(1);
    EXPECT_EQ(At(50, 50), red);
    // (45, 30) is halfway from the last tip position (40, 10) to the pointer at (50, 50).
    EXPECT_EQ(At(45, 30), transparent);
}

TEST_F(PaintSurfaceRayTest, ADestroyedRaySourcePaintsNothingUntilTheSurfaceIsGivenAnother) {
    SceneObject& tool = AddTool(WorldPointOf(10, 10, -2.0f));
    harness.GetEngine().Destroy(tool);
    harness.StepFrames(1);  // freed at the frame's end
    Input::InjectPointerDown(ScreenPointOf(50, 50));
    harness.StepFrames(2);
    EXPECT_TRUE(IsBlank()) << "a stale source must neither be read nor fall back to the pointer";
    EXPECT_EQ(surface->RaySource(), nullptr);

    // A source set to null on purpose differs from one that was destroyed: the pointer takes over
    // again, although the alternative ray is still switched on.
    surface->SetRaySource(nullptr);
    harness.StepFrames(1);
    EXPECT_EQ(At(50, 50), red);
}

TEST_F(PaintSurfaceRayTest, AColliderInFrontOfTheSurfaceStopsTheStrokeWhereItCovers) {
    for (const bool followsTool : {false, true}) {
        SCOPED_TRACE(followsTool ? "ray source" : "pointer");
        // The second pass needs a clear canvas, or the first pass's red would satisfy its checks.
        LoadFace();
        // Another textured layer over canvas columns 24 to 39, between the tool (depth -2) and
        // the face (depth 0): its hits carry texture coordinates too, which must not paint here.
        SceneObject& blocker = harness.GetEngine().ActiveScene().CreateObject("Dark circle");
        blocker.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
        // One world unit is 16 canvas pixels, centred on column 32, and the blocker is as tall as
        // the face, so the stroke cannot pass above or below it.
        blocker.AddComponent<QuadCollider>().size = {1.0f, faceSize};
        SceneObject* tool = followsTool ? &AddTool(WorldPointOf(4, 32, -2.0f)) : nullptr;

        Input::InjectPointerDown(ScreenPointOf(4, 32));
        // The stops are 4, 11, 18, 25, 32, 39, 46, 53 and 60; those at 25, 32 and 39 meet the
        // blocker.
        for (int x = 4; x <= 60; x += 7) {
            if (tool) tool->GetTransform().SetLocalPosition(WorldPointOf(x, 32, -2.0f));
            Input::InjectPointerMove(ScreenPointOf(x, 32));
            harness.StepFrames(1);
        }
        Input::InjectPointerUp(ScreenPointOf(60, 32));
        harness.StepFrames(1);

        for (int x = 4; x <= 18; ++x) EXPECT_EQ(At(x, 32), red) << x;
        // The last hit before the hair is 18 and the first after it 46: no line across.
        for (int x = 20; x <= 44; ++x) EXPECT_EQ(At(x, 32), transparent) << x;
        for (int x = 46; x <= 60; ++x) EXPECT_EQ(At(x, 32), red) << x;
    }
}

TEST_F(PaintSurfaceRayTest, NothingIsPaintedWhileDisabledOrUnderAButtonAndASecondFingerStartsANewStroke) {
    surface->SetDrawingEnabled(false);
    harness.Drag(ScreenPointOf(4, 4), ScreenPointOf(60, 60), 3);
    EXPECT_TRUE(IsBlank());

    surface->SetDrawingEnabled(true);
    SceneObject& canvas = Canvas::Create(harness.GetEngine().ActiveScene()).GetSceneObject();
    SceneObject& buttonObject = RectTransform::Create(canvas, "Colour", {.sizeDelta = {100.0f, 100.0f}}).GetSceneObject();
    // The right side of an assignment is evaluated first, so the Image is added before the Button
    // that refers to it.
    buttonObject.AddComponent<Button>().targetGraphic = &buttonObject.AddComponent<Image>();
    ASSERT_TRUE(harness.Tap(buttonObject));
    EXPECT_TRUE(IsBlank()) << "a press on a button over the face is not a stroke";
    buttonObject.SetActive(false);

    // A second finger arrives as the first one's release and its own press, frames apart.
    Input::InjectPointerDown(ScreenPointOf(10, 10));
    harness.StepFrames(1);
    // Release and press are injected with no frame stepped between them, and the surface must
    // still end the first stroke before it begins the second.
    Input::InjectPointerUp(ScreenPointOf(10, 10));
    Input::InjectPointerDown(ScreenPointOf(50, 50));
    harness.StepFrames(2);
    Input::InjectPointerMove(ScreenPointOf(50, 40));
    harness.StepFrames(1);
    EXPECT_EQ(At(10, 10), red);
    for (int y = 40; y <= 50; ++y) EXPECT_EQ(At(50, y), red) << y;
    // (30, 30) is the midpoint between the two presses.
    EXPECT_EQ(At(30, 30), transparent) << "the two fingers' points must not be joined";
}

}  // namespace
}  // namespace pelmora
