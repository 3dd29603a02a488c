#include "platform/paint/PaintSurface.h"

#include "engine/core/Scene.h"
#include "tests/paint/PaintTestPictures.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba red{255, 0, 0, 255};

// Stands in for the picture components: only the enabled switch matters to the surface.
class PictureSwitch : public Component {};

// Both switches have the same type, so the surface tells them apart only by the pointers that the
// scene builder puts in meshRenderer and flatImage.
class PaintSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Registry().Register("PaintSurfaceTest", [this](Scene& scene) {
            SceneObject& object = scene.CreateObject("Face");
            original = &object.AddComponent<PictureSwitch>();
            flat = &object.AddComponent<PictureSwitch>();
            surface = &object.AddComponent<PaintSurface>();
            surface->meshRenderer = original;
            surface->flatImage = flat;
        });
        ASSERT_TRUE(harness.LoadScene("PaintSurfaceTest"));
    }

    Rgba At(int x, int y) const { return PixelOf(*surface->CanvasTexture(), x, y); }
    // Drawing is enabled here too, because a brush alone paints nothing.
    void UseRedBrush(int size) {
        surface->SetVectorBrush({.size = size, .color = ColorOf(red)});
        surface->SetDrawingEnabled(true);
    }

    Harness harness;
    PaintSurface* surface = nullptr;
    PictureSwitch* original = nullptr;
    PictureSwitch* flat = nullptr;
};

TEST_F(PaintSurfaceTest, DrawingTextureCopiesThePixelsAndSwapsThePictures) {
    // Turned off beforehand, so that finding it enabled later proves the surface did it.
    flat->SetEnabled(false);
    Texture picture = MakePicture(6, 4, [](int x, int y) { return Rgba{std::uint8_t(x), std::uint8_t(y), 9, 255}; });
    // Taken before the picture is loaded: the surface must refill this same texture rather than
    // put a new one in its place.
    const std::shared_ptr<Texture> shown = surface->CanvasTexture();

    ASSERT_TRUE(surface->SetDrawingTexture(picture));
    picture.MutablePixels()[0] = 77;  // the canvas is a copy, not a view

    EXPECT_EQ(surface->Width(), 6);
    EXPECT_EQ(surface->Height(), 4);
    ASSERT_EQ(surface->PixelBuffer().size(), 6u * 4u * 4u);
    EXPECT_EQ(At(0, 0), (Rgba{0, 0, 9, 255}));
    EXPECT_EQ(At(5, 3), (Rgba{5, 3, 9, 255}));
    EXPECT_TRUE(flat->IsEnabled());
    EXPECT_FALSE(original->IsEnabled());
    // The flat image was given the handle once; it must still show the new canvas.
    EXPECT_EQ(shown.get(), surface->CanvasTexture().get());
    EXPECT_EQ(shown->Width(), 6);
}

TEST_F(PaintSurfaceTest, MissingOrEmptyDrawingTextureIsRefusedAndChangesNothing) {
    ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(4, 4, red)));
    // Puts both switches opposite to what a successful load leaves, so a refused load that still
    // swapped the pictures would be noticed.
    original->SetEnabled(true);
    flat->SetEnabled(false);

    // A null handle and a texture without pixels are both refused, with one error logged for each.
    EXPECT_FALSE(surface->SetDrawingTexture(std::shared_ptr<Texture>()));
    EXPECT_FALSE(surface->SetDrawingTexture(Texture(0, 0)));

    EXPECT_EQ(surface->Width(), 4);
    EXPECT_EQ(At(3, 3), red);
    EXPECT_TRUE(original->IsEnabled());
    EXPECT_FALSE(flat->IsEnabled());
    EXPECT_EQ(harness.Log().Count(LogLevel::Error), 2);
}

TEST_F(PaintSurfaceTest, TextureCoordinatesPickTheCanvasPixelFromTheBottomLeft) {
    struct Case {
        Vector2 coordinate;
        int x;
        int y;
    };
    // The canvas is 10 x 8 and the product is rounded down: (0.55, 0.25) gives 5.5 and 2.0, so
    // pixel (5, 2). A coordinate of exactly 1 would give 10 and 8, one past the edge, and must
    // land on 9 and 7.
    for (const Case& hit : {Case{{0.0f, 0.0f}, 0, 0}, Case{{0.999f, 0.0f}, 9, 0}, Case{{1.0f, 1.0f}, 9, 7},
                            Case{{0.55f, 0.25f}, 5, 2}, Case{{0.1f, 0.99f}, 1, 7}}) {
        SCOPED_TRACE(testing::Message() << hit.coordinate.x << ", " << hit.coordinate.y);
        ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(10, 8, transparent)));
        UseRedBrush(1);
        surface->PaintFrame(hit.coordinate);
        // The miss ends the stroke, so the next case cannot be joined to this one.
        surface->PaintFrame(std::nullopt);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, y), (x == hit.x && y == hit.y) ? red : transparent);
        }
    }
}

TEST_F(PaintSurfaceTest, FramesOfOneStrokeAreJoinedAndAMissStartsANewStroke) {
    ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(100, 10, transparent)));
    UseRedBrush(2);
    // On a canvas of 100 x 10 this is pixel (5, 5), and the next hit is (45, 5).
    surface->PaintFrame(Vector2{0.05f, 0.5f});
    surface->PaintFrame(Vector2{0.45f, 0.5f});  // a fast finger: 40 pixels in one frame
    for (int x = 5; x <= 45; ++x) EXPECT_EQ(At(x, 5), red) << x;

    surface->PaintFrame(std::nullopt);
    surface->PaintFrame(Vector2{0.85f, 0.5f});
    EXPECT_EQ(At(85, 5), red);
    // Column 65 is halfway between the old stroke's end at 45 and the new one at 85.
    EXPECT_EQ(At(65, 5), transparent) << "the stroke after a miss must not join the old one";
}

TEST_F(PaintSurfaceTest, NothingIsPaintedWhileDrawingIsDisabledAndDisablingEndsTheStroke) {
    ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(100, 10, transparent)));
    surface->SetVectorBrush({.size = 2, .color = ColorOf(red)});
    // Drawing has not been enabled yet, so a surface with a picture and a brush must still ignore
    // the hit.
    surface->PaintFrame(Vector2{0.5f, 0.5f});
    EXPECT_EQ(At(50, 5), transparent);

    surface->SetDrawingEnabled(true);
    surface->PaintFrame(Vector2{0.1f, 0.5f});
    // No frame is painted between off and on, so the switch itself has to end the stroke;
    // otherwise columns 10 and 90 would be joined through 50.
    surface->SetDrawingEnabled(false);
    surface->SetDrawingEnabled(true);
    surface->PaintFrame(Vector2{0.9f, 0.5f});
    EXPECT_EQ(At(10, 5), red);
    EXPECT_EQ(At(90, 5), red);
    EXPECT_EQ(At(50, 5), transparent);
}

TEST_F(PaintSurfaceTest, PatternBrushPaintsTheDesignAtTheSameCoordinates) {
    ASSERT_TRUE(surface->SetDrawingTexture(MakeFilled(64, 64, transparent)));
    // Coordinates times 4 reach at most 252 and fit a byte, so no two design pixels are alike and
    // a shifted copy would be caught.
    const Texture design = MakePicture(64, 64, [](int x, int y) { return Rgba{std::uint8_t(x * 4), std::uint8_t(y * 4), 1, 200}; });
    surface->SetVectorBrush({.size = 8, .pattern = &design});
    surface->SetBrushMode(BrushMode::Pattern);
    surface->SetDrawMode(DrawMode::Pattern);
    surface->SetDrawingEnabled(true);
    surface->PaintFrame(Vector2{0.5f, 0.5f});
    EXPECT_EQ(At(32, 32), PixelOf(design, 32, 32));
    // This pixel is off centre in both directions, with squared distance 16 + 9 = 25 < 64; the
    // next one is 9 rows up and outside.
    EXPECT_EQ(At(36, 29), PixelOf(design, 36, 29));
    EXPECT_EQ(At(32, 41), transparent);
}

}  // namespace
}  // namespace pelmora
