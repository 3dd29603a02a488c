#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/png/Png.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "platform/paint/PaintSurface.h"
#include "examples/ExampleScenes.h"
#include "examples/PaintDemo.h"
#include "tests/paint/PaintTestPictures.h"
#include "tests/support/Harness.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

std::optional<Texture> ReadPng(const std::filesystem::path& path) { return DecodePng(ReadBytes(path)); }

// Compares red, green and blue only and allows a difference of 3 per channel; alpha is ignored.
// The bytes are promoted to int before the subtraction, so a negative difference does not wrap.
bool IsClose(const Rgba& shown, const Rgba& expected) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(shown[channel] - expected[channel]) > 3) return false;
    }
    return true;
}

// The scripted drag jumps farther each frame than the brush is wide; the stroke must still
// paint the design all along its path, and the screen must show the layer over the face.
TEST(PaintDemoTest, TheScriptedDragPaintsOneUnbrokenBandThatTheScreenShows) {
    Harness harness;
    RegisterExampleScenes(harness.Registry());
    ASSERT_TRUE(harness.LoadScene("PaintDemo"));
    harness.StepFrames(PaintDemoDrag::frames + 3);
    EXPECT_EQ(harness.Log().Count(LogLevel::Error), 0);

    const auto* surface = harness.Find("Face paint")->GetComponent<PaintSurface>();
    const std::shared_ptr<Texture> face = Resources::LoadTexture("Characters/Face/face_0");
    const std::shared_ptr<Texture> design = Resources::LoadTexture("Items/Butterflies/butterfly_0");
    ASSERT_TRUE(face && design);
    // The world positions further down assume a canvas 512 pixels wide with its middle at 256.
    ASSERT_EQ(surface->Width(), 512);
    const Texture& canvas = *surface->CanvasTexture();
    // Only the starting row is walked, which fits a drag that runs level.
    const int row = static_cast<int>(PaintDemoDrag::from.y);
    int designPixelsOnThePath = 0;
    for (int x = static_cast<int>(PaintDemoDrag::from.x); x <= static_cast<int>(PaintDemoDrag::to.x); ++x) {
        // Design pixels that are not fully opaque are left out of the comparison.
        if (PixelOf(*design, x, row)[3] != 255) continue;
        ++designPixelsOnThePath;
        EXPECT_EQ(PixelOf(canvas, x, row), PixelOf(*design, x, row)) << x;
    }
    // Guards the loop above: with a mostly transparent design it would skip its way to a pass.
    EXPECT_GT(designPixelsOnThePath, 200);
    // Well below the band (the chin) the layer is still clear.
    EXPECT_EQ(PixelOf(canvas, 256, 100), (Rgba{0, 0, 0, 0}));

    // Kept in the test temporary folder for a look.
    const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "PaintDemo.png";
    ASSERT_TRUE(harness.Screenshot(shot));
    const std::optional<Texture> screen = ReadPng(shot);
    ASSERT_TRUE(screen);
    const Camera* camera = Camera::Main();
    for (const Vector2 pixel : {Vector2{150.0f, 317.0f}, Vector2{256.0f, 100.0f}}) {
        // Takes the centre of a canvas pixel to world units, at 100 pixels to a unit with the
        // picture centred on the origin. Column 150 gives (150 - 256 + 0.5) / 100 = -1.055.
        const Vector3 world{(pixel.x - 256.0f + 0.5f) / 100.0f, (pixel.y - 256.0f + 0.5f) / 100.0f, 0.0f};
        const Vector3 onScreen = camera->WorldToScreenPoint(world);
        const Rgba shown = PixelOf(*screen, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
        const Rgba painted = PixelOf(canvas, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // Expects either pure paint or pure face, so a sample point must be fully opaque or fully
        // clear in the layer; a half-transparent one would show a mixture.
        const Rgba expected = painted[3] == 255 ? painted : PixelOf(*face, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        EXPECT_TRUE(IsClose(shown, expected)) << pixel.x << ", " << pixel.y;
    }
}

}  // namespace
}  // namespace pelmora
