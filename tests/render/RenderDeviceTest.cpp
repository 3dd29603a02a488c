/*
 * Draws on a 100 x 100 headless screen and reads single pixels back to pin down where sprites,
 * fills, clips and tints land. The fixture has already begun a black frame when a test body
 * starts, so a test draws, captures and probes; one that needs a fresh picture calls BeginFrame
 * again. Two row orders meet here: textures and captures store their rows bottom-up, while draw
 * positions count from the top, and ScreenPixel converts between them. The later tests cover when
 * a changed texture is uploaded again and when the texture cache lets go of one.
 */
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

using Rgba = std::array<int, 4>;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba black{0, 0, 0, 255};

// A texture filled per stored pixel (x, y from the bottom-left).
template <typename ColourAt>
std::shared_ptr<Texture> MakeTexture(int width, int height, ColourAt colourAt) {
    auto texture = std::make_shared<Texture>(width, height);
    auto pixels = texture->MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba colour = colourAt(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel] = static_cast<std::uint8_t>(colour[channel]);
            }
        }
    }
    return texture;
}

// Borders keep their defaults here; the nine-slice tests set them on the returned sprite.
Sprite WholeSprite(const std::shared_ptr<Texture>& texture) {
    Sprite sprite;
    sprite.texture = texture;
    sprite.rect = {0, 0, texture->Width(), texture->Height()};
    return sprite;
}

// The captured pixel at screen position (x, y from the top), read through the bottom-up rows.
Rgba ScreenPixel(const Texture& capture, int x, int screenY) {
    // On a screen 100 high, screen row 41 is stored row 100 - 1 - 41 = 58.
    const int storedRow = capture.Height() - 1 - screenY;
    const std::size_t offset = (static_cast<std::size_t>(storedRow) * capture.Width() + x) * 4;
    const auto pixels = capture.Pixels();
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

class RenderDeviceTest : public ::testing::Test {
protected:
    // The log switch is static and outlives the fixture, so TearDown turns it back on for the
    // tests that follow. When the assertion on the device fails, GoogleTest skips the test body,
    // which is why the tests use the device without checking it.
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        device = RenderDevice::CreateHeadless(100, 100);
        ASSERT_NE(device, nullptr);
        device->BeginFrame({0, 0, 0, 1});
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    std::unique_ptr<RenderDevice> device;
    // Bottom half red, top half blue: shows which way up a sprite landed.
    std::shared_ptr<Texture> redBelowBlue = MakeTexture(4, 8, [](int, int y) { return y < 4 ? red : blue; });
};

TEST_F(RenderDeviceTest, SpriteLandsUprightAtItsPlaceAndCaptureRowsRunBottomUp) {
    // Centre 50, 50 with size 40 x 20 covers columns 30 to 69 and rows 40 to 59. The probes sit
    // just inside two opposite corners and just outside the left and bottom edges.
    device->DrawSprite(WholeSprite(redBelowBlue), {.centerX = 50, .centerY = 50, .width = 40, .height = 20});
    const Texture capture = device->CaptureScreen();
    ASSERT_EQ(capture.Width(), 100);
    ASSERT_EQ(capture.Height(), 100);
    EXPECT_EQ(ScreenPixel(capture, 31, 41), blue);
    EXPECT_EQ(ScreenPixel(capture, 68, 58), red);
    EXPECT_EQ(ScreenPixel(capture, 29, 50), black);
    EXPECT_EQ(ScreenPixel(capture, 50, 61), black);
    // Covers rows 70 to 89, clear of the first sprite, so both can be drawn in the same frame.
    device->DrawSprite(WholeSprite(redBelowBlue),
                       {.centerX = 50, .centerY = 80, .width = 40, .height = 20, .flipY = true});
    const Texture mirrored = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(mirrored, 50, 72), red);
    EXPECT_EQ(ScreenPixel(mirrored, 50, 88), blue);
    // Stored row 0 of the capture is the bottom of the screen.
    device->FillRect({0, 90, 100, 10}, {1, 1, 1, 1});
    // The first capture is a copy: the white fill drawn after it must not show up in it.
    EXPECT_EQ(capture.Pixels()[0], 0);
    EXPECT_EQ(device->CaptureScreen().Pixels()[0], 255);
}

TEST_F(RenderDeviceTest, CaptureIntoAPictureReusesItOnlyAtTheScreensSize) {
    device->FillRect({0, 0, 100, 50}, {0, 0, 1, 1});
    Texture picture(100, 100);
    // Empties whatever dirty area the new texture starts with, so the check below sees just what
    // the capture marks.
    picture.TakeDirty();
    ASSERT_TRUE(device->CaptureScreenInto(picture));
    EXPECT_EQ(ScreenPixel(picture, 10, 10), blue);
    EXPECT_EQ(ScreenPixel(picture, 10, 90), black);
    EXPECT_EQ(picture.TakeDirty(), (PixelRect{0, 0, 100, 100}));

    // Starts listening after the capture that succeeds, so the one error counted belongs to the
    // picture that is a row too short.
    LogCapture capture;
    Texture wrongSize(100, 99);
    EXPECT_FALSE(device->CaptureScreenInto(wrongSize));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(RenderDeviceTest, RotationIsCounterClockwiseAboutThePivot) {
    device->DrawSprite(WholeSprite(redBelowBlue),
                       {.centerX = 50, .centerY = 50, .width = 40, .height = 20, .rotationDegrees = 90});
    const Texture capture = device->CaptureScreen();
    // The sprite's top (blue) turned to the left; it now spans 20 wide and 40 tall.
    EXPECT_EQ(ScreenPixel(capture, 42, 35), blue);
    // After the turn the sprite covers columns 40 to 59 and rows 30 to 69, blue in the left half
    // and red in the right. Row 33, probed last, lies outside the rows 40 to 59 it would cover
    // unturned.
    EXPECT_EQ(ScreenPixel(capture, 57, 65), red);
    EXPECT_EQ(ScreenPixel(capture, 35, 50), black);
    EXPECT_EQ(ScreenPixel(capture, 57, 33), red);

    // About its bottom-left corner (30, 60) the sprite swings up and to the left of it.
    device->BeginFrame({0, 0, 0, 1});
    // Pivot 0, 0 is the sprite's bottom-left corner. The 40 pixel bottom edge now points up from
    // it, over rows 20 to 59, and the height of 20 reaches left, over columns 10 to 29. Blue, once
    // the top, is furthest left.
    device->DrawSprite(WholeSprite(redBelowBlue), {.centerX = 50, .centerY = 50, .width = 40, .height = 20,
                                                   .rotationDegrees = 90, .pivotX = 0, .pivotY = 0});
    const Texture aboutCorner = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(aboutCorner, 12, 25), blue);
    EXPECT_EQ(ScreenPixel(aboutCorner, 27, 55), red);
    EXPECT_EQ(ScreenPixel(aboutCorner, 35, 50), black);
}

TEST_F(RenderDeviceTest, TurnsAndMirrorsComposeAsOnScreen) {
    // A half turn puts red above, and flipY on top of it brings blue back. flipX changes nothing
    // because each row of the texture has one colour. 540 degrees is a full turn more than 180 and
    // must look the same; 45 leaves blue above, as the dividing line has only tilted.
    struct Case {
        float degrees;
        bool flipX;
        bool flipY;
        Rgba above;
        Rgba below;
    };
    // A 40 x 40 square: the sprite's top (blue) half shows above or below the centre.
    for (const Case& example : {Case{180, false, false, red, blue}, Case{180, false, true, blue, red},
                                Case{180, true, false, red, blue}, Case{-180, true, true, blue, red},
                                Case{540, false, false, red, blue}, Case{45, false, false, blue, red}}) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawSprite(WholeSprite(redBelowBlue), {.centerX = 50, .centerY = 50, .width = 40, .height = 40,
                                                       .rotationDegrees = example.degrees, .flipX = example.flipX,
                                                       .flipY = example.flipY});
        const Texture capture = device->CaptureScreen();
        SCOPED_TRACE(testing::Message() << example.degrees << " " << example.flipX << example.flipY);
        EXPECT_EQ(ScreenPixel(capture, 50, 40), example.above);
        EXPECT_EQ(ScreenPixel(capture, 50, 60), example.below);
    }
}

TEST_F(RenderDeviceTest, ATurnedSpriteKeepsToItsClipItsRectAndItsTint) {
    // The sprite is the left (red) half of a red | green atlas: no green may bleed in at its edge.
    auto atlas = MakeTexture(8, 8, [](int x, int) { return x < 4 ? red : green; });
    Sprite leftHalf;
    leftHalf.texture = atlas;
    leftHalf.rect = {0, 0, 4, 8};
    device->FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    // The clip ends at column 49. The turned sprite reaches past it, so column 45 shows red while
    // column 55, which the sprite would cover too, keeps the blue background.
    device->PushClip({0, 0, 50, 100});
    device->DrawSprite(leftHalf, {.centerX = 50, .centerY = 50, .width = 20, .height = 40, .rotationDegrees = 30});
    device->PopClip();
    device->DrawSprite(leftHalf, {.centerX = 50, .centerY = 85, .width = 10, .height = 10, .rotationDegrees = 10,
                                  .tint = {1, 1, 1, 0.5f}});
    const Texture capture = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(capture, 45, 50), red);
    EXPECT_EQ(ScreenPixel(capture, 55, 50), blue);
    // The blue background and the red half both have a green channel of 0, so a single pixel above
    // 0 would mean that sampling at a turned edge had reached the atlas's other half.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) EXPECT_EQ(ScreenPixel(capture, x, y)[1], 0) << x << ", " << y;
    }
    // Half red over blue.
    const Rgba mixed = ScreenPixel(capture, 50, 85);
    EXPECT_NEAR(mixed[0], 128, 2);
    EXPECT_NEAR(mixed[2], 127, 2);
}

TEST_F(RenderDeviceTest, TintMultipliesColourAndBlendsByItsAlpha) {
    auto white = MakeTexture(2, 2, [](int, int) { return Rgba{255, 255, 255, 255}; });
    device->FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    // The tint turns white into yellow, 255, 255, 0, which is then laid at half strength over
    // blue. Red and green come to about 128, and the 127 of blue is what remains of the
    // background.
    device->DrawSprite(WholeSprite(white),
                       {.centerX = 50, .centerY = 50, .width = 20, .height = 20, .tint = {1, 1, 0, 0.5f}});
    const Rgba mixed = ScreenPixel(device->CaptureScreen(), 50, 50);
    EXPECT_NEAR(mixed[0], 128, 2);
    EXPECT_NEAR(mixed[1], 128, 2);
    EXPECT_NEAR(mixed[2], 127, 2);
}

TEST_F(RenderDeviceTest, ATransparentTintDrawsNothingAndLosesNoChangeToTheTexture) {
    auto canvas = MakeTexture(2, 2, [](int, int) { return red; });
    device->DrawTexture(canvas, {0, 0, 10, 10});
    // The first draw has put the red version on the device. The change to yellow below comes after
    // that, so it needs a second upload to be seen.
    device->Present();
    auto pixels = canvas->MutablePixels();
    for (std::size_t offset = 0; offset < pixels.size(); offset += 4) pixels[offset + 1] = 255;
    canvas->MarkAllDirty();
    const Color hidden{1, 1, 1, 0};
    device->BeginFrame({0, 0, 0, 1});
    // Each hidden draw has its own square, with centres at columns 5, 25 and 35, so a failing
    // probe tells which of the three calls drew. None of them may use up the dirty mark without
    // uploading, or the last draw of this test would still show red.
    device->DrawTexture(canvas, {0, 0, 10, 10}, hidden);
    device->DrawSprite(WholeSprite(canvas), {.centerX = 25, .centerY = 5, .width = 10, .height = 10, .tint = hidden});
    device->DrawSpriteQuad(WholeSprite(canvas), {.corners = {{{30, 10}, {40, 10}, {40, 0}, {30, 0}}}, .tint = hidden});
    Texture capture = device->CaptureScreen();
    for (const int x : {5, 25, 35}) EXPECT_EQ(ScreenPixel(capture, x, 5), black) << x;
    // The change made while hidden shows once the texture is drawn again.
    device->DrawTexture(canvas, {0, 0, 10, 10});
    capture = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(capture, 5, 5), (Rgba{255, 255, 0, 255}));
}

TEST_F(RenderDeviceTest, FillKeepsTheSpritesLeftPartAndMirrorsWithIt) {
    auto greenLeftRedRight = MakeTexture(4, 1, [](int x, int) { return x < 2 ? green : red; });
    struct Case {
        bool flipX;
        float fill;
        Rgba left;
        Rgba right;
    };
    // The sprite covers columns 30 to 69, so 35 and 65 probe its two halves. The fill is measured
    // from the sprite's own left side: with flipX, half a fill keeps the green part, which now
    // stands on the right, and leaves the left black.
    for (const Case& example : {Case{false, 1.0f, green, red}, Case{false, 0.5f, green, black},
                                Case{true, 0.5f, black, green}, Case{true, 1.0f, red, green},
                                Case{false, 0.0f, black, black}}) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawSprite(WholeSprite(greenLeftRedRight), {.centerX = 50, .centerY = 50, .width = 40, .height = 10,
                                                            .flipX = example.flipX, .fillAmount = example.fill});
        const Texture capture = device->CaptureScreen();
        EXPECT_EQ(ScreenPixel(capture, 35, 50), example.left) << example.flipX << " " << example.fill;
        EXPECT_EQ(ScreenPixel(capture, 65, 50), example.right) << example.flipX << " " << example.fill;
    }
}

TEST_F(RenderDeviceTest, QuadPlacesTheSpritesCornersUpright) {
    // The corners go bottom-left, bottom-right, top-right, top-left. Screen y grows downwards, so
    // 60 is the lower edge; starting from another corner would turn the picture.
    device->DrawSpriteQuad(WholeSprite(redBelowBlue), {.corners = {{{30, 60}, {70, 60}, {70, 40}, {30, 40}}}});
    const Texture capture = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(capture, 50, 43), blue);
    EXPECT_EQ(ScreenPixel(capture, 50, 57), red);
    EXPECT_EQ(ScreenPixel(capture, 50, 63), black);
}

TEST_F(RenderDeviceTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // 3 x 3: red corners, blue edges, green centre.
    auto frame = MakeTexture(3, 3, [](int x, int y) {
        // Counts on how many axes the pixel lies in a border: 0, 0 gives two and is a corner, 1, 0
        // gives one and is an edge, 1, 1 gives none and is the centre.
        const int borders = (x != 1) + (y != 1);
        return borders == 2 ? red : borders == 1 ? blue : green;
    });
    Sprite sprite = WholeSprite(frame);
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 1;
    device->DrawNineSlice(sprite, {10, 10, 80, 80});
    const Texture capture = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(capture, 10, 10), red);
    EXPECT_EQ(ScreenPixel(capture, 89, 89), red);
    // The one pixel corner stays one pixel at any size, so the centre begins right next to it, at
    // 11, 11. Had the whole picture been stretched from 3 to 80 pixels, this point would still be
    // red.
    EXPECT_EQ(ScreenPixel(capture, 11, 11), green);
    EXPECT_EQ(ScreenPixel(capture, 50, 10), blue);
    EXPECT_EQ(ScreenPixel(capture, 10, 50), blue);
    EXPECT_EQ(ScreenPixel(capture, 50, 50), green);
}

TEST_F(RenderDeviceTest, NineSliceAtFractionalPlacesLeavesNoSeamBetweenSlices) {
    auto frame = MakeTexture(3, 3, [](int, int) { return green; });
    Sprite sprite = WholeSprite(frame);
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 1;
    // Every slice edge falls between pixels.
    device->DrawNineSlice(sprite, {10.4f, 10.6f, 60.3f, 50.7f});
    const Texture capture = device->CaptureScreen();
    // The rectangle runs from 10.4 to 70.7 across and from 10.6 to 61.3 down. The loops keep clear
    // of the outer edges, where a pixel may be only partly covered; a gap further in would show
    // the black of the clear.
    for (int x = 12; x < 69; ++x) EXPECT_EQ(ScreenPixel(capture, x, 40), green) << "column " << x;
    for (int y = 12; y < 60; ++y) EXPECT_EQ(ScreenPixel(capture, 40, y), green) << "row " << y;
}

TEST_F(RenderDeviceTest, NestedClipsIntersectAndAnEmptyOneDrawsNothing) {
    device->PushClip({10, 10, 50, 50});
    // Columns and rows 10 to 59 and 40 to 89 share 40 to 59, and only that square turns white.
    device->PushClip({40, 40, 50, 50});
    device->FillRect({0, 0, 100, 100}, {1, 1, 1, 1});
    device->PopClip();
    // The clip of 10 to 59 is still in force and shares nothing with 70 to 79, so the red fill
    // must leave no mark, neither at 75, 75 nor over the white square.
    device->PushClip({70, 70, 10, 10});
    device->FillRect({0, 0, 100, 100}, {1, 0, 0, 1});
    device->PopClip();
    device->PopClip();
    device->PopClip();  // unbalanced: ignored with an error
    // Shows that the extra pop left the device drawing unclipped: this corner lies outside all the
    // clips used above.
    device->FillRect({0, 95, 5, 5}, {0, 1, 0, 1});
    const Texture capture = device->CaptureScreen();
    EXPECT_EQ(ScreenPixel(capture, 40, 40), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(ScreenPixel(capture, 59, 59), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(ScreenPixel(capture, 39, 50), black);
    EXPECT_EQ(ScreenPixel(capture, 60, 50), black);
    EXPECT_EQ(ScreenPixel(capture, 75, 75), black);
    EXPECT_EQ(ScreenPixel(capture, 2, 97), green);
}

// A full-screen opaque fill may stand in for the frame's clear; every other draw must still see
// the clear colour wherever the fill does not reach.
TEST_F(RenderDeviceTest, FillsOverTheClearLeaveWhatTheyDoNotCover) {
    const Color clear{0, 0, 0, 1};
    const Color white{1, 1, 1, 1};
    constexpr Rgba whitePixel{255, 255, 255, 255};
    struct Case {
        const char* name;
        ScreenRect fill;
        bool isClipped;
        bool drawsFirst;
        Rgba atCorner;
        Rgba atLastColumn;
    };
    // Each case differs in one respect from a fill that covers the whole screen. Column 99 tells
    // whether the fill got that far: under the clip, which ends at column 89, it must still show
    // the black clear.
    const Case cases[] = {
        {"whole screen", {0, 0, 100, 100}, false, false, whitePixel, whitePixel},
        {"past every edge", {-3, -3, 110, 110}, false, false, whitePixel, whitePixel},
        // The software renderer cuts 0.5 + 99.6 to 0 + 99 pixels: the last column stays clear.
        {"a fraction short", {0.5f, 0, 99.6f, 100}, false, false, whitePixel, black},
        {"under a clip", {0, 0, 100, 100}, true, false, whitePixel, black},
        {"after a sprite", {0, 0, 100, 100}, false, true, whitePixel, whitePixel},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        device->BeginFrame(clear);
        if (test.drawsFirst) device->DrawTexture(redBelowBlue, {0, 0, 100, 100});
        if (test.isClipped) device->PushClip({0, 0, 90, 100});
        device->FillRect(test.fill, white);
        if (test.isClipped) device->PopClip();
        device->FillRect({0, 0, 10, 10}, {0, 0, 0, 0.5f});
        // Alpha 0 must leave the white beneath it as it is; the probe at 25, 5 reads this spot.
        device->FillRect({20, 0, 10, 10}, {1, 0, 0, 0});
        const Texture capture = device->CaptureScreen();
        EXPECT_EQ(ScreenPixel(capture, 50, 50), whitePixel);
        EXPECT_EQ(ScreenPixel(capture, 99, 99), test.atLastColumn);
        EXPECT_EQ(ScreenPixel(capture, 25, 5), test.atCorner);
        // Half black over white: the translucent fill blended with the fill, not the clear.
        EXPECT_NEAR(ScreenPixel(capture, 5, 5)[0], 128, 1);
    }
    // A frame in which nothing is drawn must still come out in its clear colour, so a clear held
    // back for a later fill has to happen by the end of the frame.
    device->BeginFrame({0, 0, 1, 1});
    device->EndFrame();
    EXPECT_EQ(ScreenPixel(device->CaptureScreen(), 0, 0), blue);
}

TEST_F(RenderDeviceTest, OnlyTheDirtyAreaIsUploadedAgain) {
    auto canvas = MakeTexture(10, 10, [](int, int) { return red; });
    const Sprite sprite = WholeSprite(canvas);
    // Ten texture pixels on ten screen pixels: each stored pixel is exactly one screen pixel, so
    // the probes below can tell neighbours apart.
    const SpritePlacement placement{.centerX = 5, .centerY = 5, .width = 10, .height = 10};
    device->DrawSprite(sprite, placement);
    // The whole red canvas has been uploaded by now; what is painted from here on reaches the
    // screen through the marked area alone.
    device->Present();

    auto pixels = canvas->MutablePixels();
    const auto paint = [&](int x, int y, const Rgba& colour) {
        for (int channel = 0; channel < 4; ++channel) pixels[(y * 10 + x) * 4 + channel] = static_cast<std::uint8_t>(colour[channel]);
    };
    paint(0, 0, blue);  // changed but never marked: must not reach the screen
    for (int y = 6; y < 8; ++y) {
        for (int x = 2; x < 4; ++x) paint(x, y, green);
    }
    canvas->MarkDirty({2, 6, 2, 2});
    device->BeginFrame({0, 0, 0, 1});
    device->DrawSprite(sprite, placement);
    const Texture capture = device->CaptureScreen();
    // Stored rows 6..7 are screen rows 3..2.
    EXPECT_EQ(ScreenPixel(capture, 2, 2), green);
    EXPECT_EQ(ScreenPixel(capture, 3, 3), green);
    // The next two probes touch the marked square from the right and from below. The last one, 0,
    // 9, is stored pixel 0, 0: painted blue in memory, still red on the device.
    EXPECT_EQ(ScreenPixel(capture, 4, 3), red);
    EXPECT_EQ(ScreenPixel(capture, 2, 4), red);
    EXPECT_EQ(ScreenPixel(capture, 0, 9), red);
}

TEST_F(RenderDeviceTest, TexturesNobodyHoldsLeaveTheCacheAtPresentOrTheNextFrame) {
    auto kept = MakeTexture(2, 2, [](int, int) { return red; });
    auto dropped = MakeTexture(2, 2, [](int, int) { return blue; });
    auto droppedLater = MakeTexture(2, 2, [](int, int) { return green; });
    device->DrawTexture(kept, {0, 0, 10, 10});
    device->DrawTexture(dropped, {10, 0, 10, 10});
    device->DrawTexture(droppedLater, {20, 0, 10, 10});
    EXPECT_EQ(device->Textures().Size(), 3u);
    // The test held the last reference outside the device, so the texture should go at the next
    // Present. The other two are still held and must stay.
    dropped.reset();
    device->Present();
    EXPECT_EQ(device->Textures().Size(), 2u);
    // A frame drawn and captured without a Present still lets go of what died before it.
    droppedLater.reset();
    device->BeginFrame({0, 0, 0, 1});
    EXPECT_EQ(device->Textures().Size(), 1u);
}

// Uses no fixture, since that would create a working device first. A zero width is refused with a
// null pointer and one logged error.
TEST(RenderDeviceCreationTest, RefusesAnEmptyHeadlessScreen) {
    Log::SetStandardErrorEnabled(false);
    LogCapture capture;
    EXPECT_EQ(RenderDevice::CreateHeadless(0, 1920), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace pelmora
