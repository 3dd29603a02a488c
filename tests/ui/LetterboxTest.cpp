// The 9:16 scene on windows of other shapes: where it shows, and that a finger lands where the
// child sees a control.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Letterbox.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

struct ShapeCase {
    const char* story;
    PixelSize output;
    // Expected scene area, origin bottom-left.
    float left, bottom, width, height;
};

TEST(LetterboxTest, TheSceneFillsTheLargestCentredAreaOfItsShape) {
    const ShapeCase cases[] = {
        {"16:9 pillarboxes", {1920, 1080}, 656, 0, 608, 1080},
        {"4:3 pillarboxes", {1440, 1080}, 416, 0, 608, 1080},
        {"1:1 pillarboxes", {1080, 1080}, 236, 0, 608, 1080},
        {"9:21 letterboxes above and below", {1080, 2520}, 0, 300, 1080, 1920},
        {"the reference shape fills it all", {540, 960}, 0, 0, 540, 960},
        {"a zero-sized window divides by nothing", {0, 0}, 0, 0, 1, 1},
    };
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.story);
        const Letterbox box = Letterbox::Fit({1080, 1920}, shape.output);
        EXPECT_EQ(box.Area(), (Rect{shape.left, shape.bottom, shape.width, shape.height}));
        // The scene's corners land on the area's, and back.
        const Vector2 topRight = box.SceneToOutput({1080, 1920});
        EXPECT_NEAR(topRight.x, shape.left + shape.width, 0.6f);
        EXPECT_NEAR(topRight.y, shape.bottom + shape.height, 0.6f);
        const Vector2 back = box.OutputToScene(box.SceneToOutput({250, 1700}));
        EXPECT_NEAR(back.x, 250, 0.01f);
        EXPECT_NEAR(back.y, 1700, 0.01f);
    }
}

// The average colour of a square around a point (bottom-left origin), so smoothing by the
// scaling does not matter.
std::array<double, 3> MeanColour(const Texture& picture, Vector2 point, int radius) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = static_cast<int>(point.y) - radius; y <= static_cast<int>(point.y) + radius; ++y) {
        for (int x = static_cast<int>(point.x) - radius; x <= static_cast<int>(point.x) + radius; ++x) {
            const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                                        static_cast<std::size_t>(x)) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) sum[channel] += picture.Pixels()[offset + channel];
            ++count;
        }
    }
    for (double& channel : sum) channel /= count;
    return sum;
}

TEST(LetterboxTest, ATapOnAWideWindowReachesTheButtonShownUnderIt) {
    Harness harness({.outputSize = {1920, 1080}});
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(2);
    SceneObject* button = harness.Find("SalonButton2");
    ASSERT_NE(button, nullptr);
    const std::optional<Rect> shown = harness.ScreenRectOf(*button);
    ASSERT_TRUE(shown);
    const Vector2 tap = shown->Center();
    EXPECT_GT(tap.x, 656.0f);
    EXPECT_LT(tap.x, 1264.0f);

    // What the window shows at the tap point is the button as the scene draws it.
    const std::shared_ptr<Texture> window = harness.Renderer().OutputNow(harness.GetEngine());
    const std::shared_ptr<Texture> scene = harness.Renderer().CaptureNow(harness.GetEngine());
    ASSERT_TRUE(window && scene);
    ASSERT_EQ(window->Width(), 1920);
    ASSERT_EQ(window->Height(), 1080);
    ASSERT_EQ(scene->Width(), 1080);
    const float scale = 1080.0f / 1920.0f;
    const Vector2 inScene{(tap.x - 656.0f) / scale, tap.y / scale};
    const std::array<double, 3> seen = MeanColour(*window, tap, 6);
    const std::array<double, 3> drawn = MeanColour(*scene, inScene, static_cast<int>(6 / scale));
    for (std::size_t channel = 0; channel < 3; ++channel) EXPECT_NEAR(seen[channel], drawn[channel], 12.0);

    // The bar beside the scene takes no taps; the button where it shows does.
    harness.TapAt({100.0f, tap.y});
    harness.StepSeconds(1.0);
    EXPECT_NE(harness.Find("SalonSelection"), nullptr);
    ASSERT_TRUE(harness.Tap(*button));
    harness.StepSeconds(1.0);
    EXPECT_NE(harness.Find("SkinSelectPanel"), nullptr);
    EXPECT_EQ(harness.Find("SalonSelection"), nullptr);
}

}  // namespace
}  // namespace pelmora
