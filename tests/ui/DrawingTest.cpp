/*
 * Checks a bar's fill amount as a number, then checks what reaches the screen by reading single
 * pixels out of captured pictures. One test requests a capture and waits for the callback while
 * frames run, another takes the picture at once; both end in a Texture that PixelAt reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/RectMask.h"
#include "tests/ui/UiFixture.h"

namespace pelmora {
namespace {

class DrawingTest : public ::testing::Test, public UiFixture {};

struct Pixel {
    int red;
    int green;
    int blue;
};

// At screen point (x, y), origin bottom-left like the pictures' rows.
Pixel PixelAt(const Texture& picture, int x, int y) {
    // Rows follow each other at four bytes a pixel: (200, 960) in a picture 1080 wide starts at
    // (960 * 1080 + 200) * 4 = 4148000. The point is not range-checked, so it must lie inside the
    // picture.
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) + static_cast<std::size_t>(x)) * 4;
    return {picture.Pixels()[offset], picture.Pixels()[offset + 1], picture.Pixels()[offset + 2]};
}

TEST_F(DrawingTest, FillAmountIsClampedToWholeOrNothing) {
    Image& bar = AddImage(*canvas, "Progress", {});
    const struct {
        float requested;
        float kept;
    } cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // The last case shows that a NaN is not stored: NaN compares equal to nothing, so the check
    // would fail if it were.
    for (const auto& testCase : cases) {
        bar.SetFillAmount(testCase.requested);
        EXPECT_FLOAT_EQ(bar.FillAmount(), testCase.kept) << "requested " << testCase.requested;
    }
}

TEST_F(DrawingTest, ACaptureReturnsTheDrawnPixelsAndOnlyLookedAtFramesAreDrawn) {
    Image& bar = AddImage(*canvas, "Bar", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, {1, 0, 0, 1});
    bar.SetFillAmount(0.5f);
    harness.StepFrames(5);
    EXPECT_EQ(harness.Renderer().FramesDrawn(), 0) << "a headless frame nobody looks at is not drawn";

    std::shared_ptr<Texture> picture;
    int answers = 0;
    ScreenCapture::RequestCapture([&](std::shared_ptr<Texture> captured) {
        picture = std::move(captured);
        ++answers;
    });
    harness.StepFrames(2);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 1080);
    ASSERT_EQ(picture->Height(), 1920);
    // The bar covers the full width of 1080 and is half filled, so its edge is at x = 540, well
    // away from both sample points.
    const Pixel filled = PixelAt(*picture, 200, 960);
    const Pixel background = PixelAt(*picture, 880, 960);
    EXPECT_EQ(filled.red, 255);
    EXPECT_EQ(filled.blue, 0);
    EXPECT_EQ(background.red, 0) << "the right half shows the camera's blue background";
    EXPECT_EQ(background.blue, 255);
}

TEST_F(DrawingTest, AScrollViewportClipsItsContent) {
    // The viewport spans y 760 to 1160 around the centre and the tall image 160 to 1760, so the
    // sample at 1260 is inside the image but outside the mask. The viewport itself has zero alpha
    // and adds no colour.
    Image& viewport = AddImage(*canvas, "Viewport", {.sizeDelta = {400, 400}}, {0, 0, 0, 0});
    viewport.GetSceneObject().AddComponent<RectMask>();
    AddImage(viewport.GetSceneObject(), "Tall", {.sizeDelta = {200, 1600}}, {0, 1, 0, 1});
    std::shared_ptr<Texture> picture = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(PixelAt(*picture, 540, 960).green, 255);
    EXPECT_EQ(PixelAt(*picture, 540, 960 + 300).green, 0) << "above the viewport nothing of the tall image shows";
    EXPECT_EQ(PixelAt(*picture, 540, 960 + 300).blue, 255);
}

}  // namespace
}  // namespace pelmora
