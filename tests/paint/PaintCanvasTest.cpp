#include "platform/paint/PaintCanvas.h"

#include "engine/core/Log.h"
#include "tests/paint/PaintTestPictures.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelmora {
namespace {

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba blue{0, 0, 255, 255};

// GoogleTest builds a new fixture object for each test, so a canvas, its brush and its masks do
// not carry over from one test to the next.
class PaintCanvasTest : public ::testing::Test {
protected:
    // The switch is static and outlives the fixture, so TearDown has to turn standard error back
    // on for the tests that run afterwards.
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    // A failed ASSERT in a helper returns from the helper only; the calling test goes on and fails
    // at its later checks as well.
    void Start(const Texture& picture) { ASSERT_TRUE(canvas.SetDrawingTexture(picture)); }
    Rgba At(int x, int y) const { return PixelOf(canvas.CanvasTexture(), x, y); }
    // The two modes must be set after the brush, since SetVectorBrush puts both back to Default
    // and the plain colour would be painted instead.
    void UsePattern(const Texture& pattern, int size) {
        canvas.SetVectorBrush({.size = size, .pattern = &pattern});
        canvas.SetBrushMode(BrushMode::Pattern);
        canvas.SetDrawMode(DrawMode::Pattern);
    }

    PaintCanvas canvas;
};

TEST_F(PaintCanvasTest, DiscCoversExactlyThePixelsStrictlyInsideTheRadius) {
    // Radius 0 paints nothing, because even the centre fails 0 < 0; radius 1 paints the centre
    // alone, and radius 2 a 3 x 3 block, its corners having squared distance 2 < 4. Radius 32
    // around (40, 40) spans 9 to 71, so no disc is clipped here.
    for (const int radius : {0, 1, 2, 3, 7, 32}) {
        SCOPED_TRACE(radius);
        Start(MakeFilled(80, 80, transparent));
        canvas.SetVectorBrush({.size = radius, .color = ColorOf(white)});
        canvas.PaintAt(40, 40);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool isInside = (x - 40) * (x - 40) + (y - 40) * (y - 40) < radius * radius;
                ASSERT_EQ(At(x, y), isInside ? white : transparent) << x << ", " << y;
            }
        }
    }
}

TEST_F(PaintCanvasTest, DiscAtTheCanvasCornerPaintsOnlyItsPartInside) {
    Start(MakeFilled(8, 8, transparent));
    canvas.SetVectorBrush({.size = 5, .color = ColorOf(white)});
    canvas.PaintAt(0, 7);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The limit is strict: (4, 7) has squared distance 16 and is painted, while (3, 3) has
            // 9 + 16 = 25 and is not.
            const bool isInside = x * x + (y - 7) * (y - 7) < 25;
            EXPECT_EQ(At(x, y), isInside ? white : transparent) << x << ", " << y;
        }
    }
}

TEST_F(PaintCanvasTest, PatternPixelsAreCopiedAsTheyAreTransparentOnesIncludedAndRepeat) {
    const Rgba grey{90, 90, 90, 255};
    Start(MakeFilled(40, 30, grey));
    // Every pattern pixel differs, and a third of them are transparent with colour left in.
    const Texture pattern = MakePicture(7, 5, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 77,
                    static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 200)};
    });
    UsePattern(pattern, 12);
    canvas.PaintAt(20, 15);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool isInside = (x - 20) * (x - 20) + (y - 15) * (y - 15) < 144;
            // The pattern repeats from the canvas origin, not from the disc's centre. The centre
            // (20, 15) takes pattern pixel (6, 0), which is {16, 20, 77, 0}, so a transparent
            // pixel must overwrite the opaque grey.
            ASSERT_EQ(At(x, y), isInside ? PixelOf(pattern, x % 7, y % 5) : grey) << x << ", " << y;
        }
    }
}

TEST_F(PaintCanvasTest, SecondPatternReplacesTheFirstInsideItsDisc) {
    Start(MakeFilled(32, 32, white));
    const Texture first = MakeFilled(32, 32, Rgba{255, 0, 0, 255});
    // Even columns are fully transparent green. If the second pattern were blended rather than
    // copied, the red of the first would still show there.
    const Texture second = MakePicture(32, 32, [](int x, int) { return x % 2 == 0 ? Rgba{0, 255, 0, 0} : blue; });
    UsePattern(first, 10);
    canvas.PaintAt(16, 16);
    UsePattern(second, 6);
    canvas.PaintAt(16, 16);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int distance = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            // Squared radii 36 and 100 split the canvas into the second disc, the ring left over
            // from the first, and the untouched white.
            const Rgba expected = distance < 36 ? PixelOf(second, x, y) : distance < 100 ? PixelOf(first, x, y) : white;
            ASSERT_EQ(At(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(PaintCanvasTest, PatternPaintsOnlyWhenBothModesArePatternAndEachBrushResetsThem) {
    Start(MakeFilled(9, 9, transparent));
    const Texture pattern = MakeFilled(9, 9, blue);
    // The brush carries both a colour and a pattern, so the painted colour tells which of the two
    // the modes selected; the draw mode alone still gives white.
    canvas.SetVectorBrush({.size = 2, .color = ColorOf(white), .pattern = &pattern});
    canvas.SetDrawMode(DrawMode::Pattern);
    canvas.PaintAt(4, 4);
    EXPECT_EQ(At(4, 4), white);

    canvas.SetBrushMode(BrushMode::Pattern);
    canvas.PaintAt(4, 4);
    EXPECT_EQ(At(4, 4), blue);

    // Setting the very same brush again is enough to reset both modes.
    canvas.SetVectorBrush({.size = 2, .color = ColorOf(white), .pattern = &pattern});
    EXPECT_EQ(canvas.GetBrushMode(), BrushMode::Default);
    EXPECT_EQ(canvas.GetDrawMode(), DrawMode::Default);
    canvas.PaintAt(4, 4);
    EXPECT_EQ(At(4, 4), white);
}

TEST_F(PaintCanvasTest, BrushKeepsItsOwnCopyOfThePattern) {
    Start(MakeFilled(4, 4, transparent));
    Texture pattern = MakeFilled(4, 4, blue);
    UsePattern(pattern, 1);
    // The caller's texture changes after the brush was set but before the dab, so a brush that
    // still looked at it would paint white.
    pattern = MakeFilled(4, 4, white);
    canvas.PaintAt(1, 1);
    EXPECT_EQ(At(1, 1), blue);
}

TEST_F(PaintCanvasTest, TowelColourWithAlphaZeroErasesToTransparent) {
    Start(MakeFilled(20, 20, Rgba{120, 80, 60, 255}));
    // The colour is written plain, alpha included, so the result is {255, 0, 0, 0}: invisible, but
    // with red left in its colour bytes.
    canvas.SetVectorBrush({.size = 4, .color = {.red = 1, .green = 0, .blue = 0, .alpha = 0}});
    canvas.BeginStroke(5, 10);
    canvas.StrokeTo(15, 10);
    canvas.EndStroke();
    EXPECT_EQ(At(5, 10), (Rgba{255, 0, 0, 0}));
    // The stroke runs along row 10 with size 4: row 12 is 2 away and erased, row 15 is 5 away and
    // kept.
    EXPECT_EQ(At(10, 12), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(At(10, 15), (Rgba{120, 80, 60, 255}));
}

// A soft brush: full inside, then a fade to nothing at the rim. Thinning keeps the colour of
// what it thins, and paint landing on a clear pixel keeps the paint's own colour.
TEST_F(PaintCanvasTest, SoftBrushFadesToItsRimKeepingEachSidesColour) {
    struct Case {
        const char* name;
        Rgba start;
        Rgba colour;
        bool brushAlpha;
    };
    for (const Case& test : {Case{"paint on clear", {0, 0, 0, 0}, {40, 200, 90, 255}, false},
                             Case{"erase", {120, 80, 60, 255}, {255, 0, 0, 0}, false},
                             Case{"brush alpha", {120, 80, 60, 255}, {40, 200, 90, 255}, true}}) {
        SCOPED_TRACE(test.name);
        Start(MakeFilled(64, 64, test.start));
        canvas.SetVectorBrush({.size = 20, .color = ColorOf(test.colour), .useBrushAlpha = test.brushAlpha, .softEdge = 0.5f});
        canvas.PaintAt(32, 32);
        const Rgba expectedCentre = test.colour[3] == 0 ? Rgba{255, 0, 0, 0} : test.colour;
        EXPECT_EQ(At(32, 32), expectedCentre);
        EXPECT_EQ(At(32 + 20, 32), test.start) << "the rim itself is untouched";
        int previousAlpha = At(32 + 9, 32)[3];
        for (int x = 32 + 10; x < 32 + 20; ++x) {
            const Rgba pixel = At(x, 32);
            if (test.colour[3] == 0) {
                EXPECT_GE(pixel[3], previousAlpha) << x;
                if (pixel[3] > 0) {
                    EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], 0}), (Rgba{120, 80, 60, 0})) << x;
                }
            } else if (!test.brushAlpha) {
                EXPECT_LE(pixel[3], previousAlpha) << x;
                if (pixel[3] > 0) {
                    EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], 0}), (Rgba{40, 200, 90, 0})) << x;
                }
            } else {
                EXPECT_EQ(pixel[3], 255) << x;
                EXPECT_GE(pixel[0], At(x - 1, 32)[0]) << "from the paint's red toward the canvas's" << x;
            }
            previousAlpha = pixel[3];
        }
    }
}

TEST_F(PaintCanvasTest, MayNotPaintOnBlackKeepsOpaqueBlackButPaintsTransparentAndDarkPixels) {
    const Rgba black{0, 0, 0, 255};
    const Rgba nearBlack{1, 0, 0, 255};
    // The dab at x = 1 reaches all three pixels, so only the black test can spare one. Transparent
    // black has zero colour bytes too, which means alpha counts in that test.
    Start(MakePicture(3, 1, [&](int x, int) { return x == 0 ? black : x == 1 ? transparent : nearBlack; }));
    canvas.SetVectorBrush({.size = 3, .color = ColorOf(blue), .mayPaintOnBlack = false});
    canvas.PaintAt(1, 0);
    EXPECT_EQ(At(0, 0), black);
    EXPECT_EQ(At(1, 0), blue);
    EXPECT_EQ(At(2, 0), blue);
}

TEST_F(PaintCanvasTest, WithTheLockMaskTheBlackTestReadsTheMask) {
    Start(MakeFilled(4, 1, white));
    // The canvas is white throughout, so columns 0 and 1 can be held back only by the mask. The
    // dab of size 4 at x = 1 reaches all four columns.
    canvas.SetDrawingMask(MakePicture(4, 1, [](int x, int) { return x < 2 ? Rgba{0, 0, 0, 255} : white; }));
    canvas.SetVectorBrush({.size = 4, .color = ColorOf(blue), .mayPaintOnBlack = false, .useLockMask = true});
    canvas.PaintAt(1, 0);
    EXPECT_EQ(At(0, 0), white);
    EXPECT_EQ(At(1, 0), white);
    EXPECT_EQ(At(2, 0), blue);
    EXPECT_EQ(At(3, 0), blue);

    // A mask of another size takes no part: the canvas's own (not black) pixels decide.
    Start(MakeFilled(4, 1, white));
    canvas.SetDrawingMask(MakeFilled(2, 1, Rgba{0, 0, 0, 255}));
    canvas.SetVectorBrush({.size = 4, .color = ColorOf(blue), .mayPaintOnBlack = false, .useLockMask = true});
    canvas.PaintAt(1, 0);
    EXPECT_EQ(At(0, 0), blue);
}

TEST_F(PaintCanvasTest, ColourComposesPlainWithBrushAlphaOrAdditively) {
    struct Case {
        const char* name;
        bool additive;
        bool useBrushAlpha;
        Rgba before;
        Rgba color;
        Rgba after;
    };
    // Brush alpha 51 is 51 / 255 = 0.2, so red 100 under 200 becomes 100 * 0.8 + 200 * 0.2 = 120,
    // and alpha becomes 51 + 0 * 0.8 = 51. Additive scales the colour by its alpha: 100 + 100 *
    // 128 / 255 gives 150, and 250 + 50 stops at 255. Alpha itself is added whole, as in 100 + 128
    // = 228.
    const Case cases[] = {
        {"plain replaces all four channels", false, false, {10, 20, 30, 40}, {200, 100, 50, 128}, {200, 100, 50, 128}},
        {"brush alpha over opaque", false, true, {0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {"brush alpha over transparent", false, true, {100, 100, 100, 0}, {200, 50, 0, 51}, {120, 90, 80, 51}},
        {"brush alpha zero changes nothing", false, true, {1, 2, 3, 4}, {255, 255, 255, 0}, {1, 2, 3, 4}},
        {"additive saturates", true, false, {100, 200, 250, 200}, {100, 100, 100, 128}, {150, 250, 255, 255}},
        {"additive ignores brush alpha", true, true, {100, 200, 250, 100}, {100, 100, 100, 128}, {150, 250, 255, 228}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Start(MakeFilled(3, 3, entry.before));
        canvas.SetVectorBrush({.size = 1,
                               .color = ColorOf(entry.color),
                               .additive = entry.additive,
                               .useBrushAlpha = entry.useBrushAlpha});
        canvas.PaintAt(1, 1);
        EXPECT_EQ(At(1, 1), entry.after);
        EXPECT_EQ(At(0, 1), entry.before);
    }
}

TEST_F(PaintCanvasTest, PixelBufferRunsFromTheBottomRowUp) {
    std::vector<std::uint8_t> bytes(3 * 2 * 4);
    // The 24 bytes hold 1 to 24, all different, so a flipped row or swapped channel would show in
    // the comparison.
    for (std::size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<std::uint8_t>(index + 1);
    Start(Texture(3, 2, bytes));
    EXPECT_TRUE(std::ranges::equal(canvas.PixelBuffer(), bytes));

    canvas.SetVectorBrush({.size = 1, .color = ColorOf(white)});
    canvas.PaintAt(0, 0);  // bottom-left: the buffer's first pixel
    canvas.PaintAt(2, 1);  // top-right: its last
    // White is four bytes of 255, so each dab of size 1 should change one group of four and leave
    // the bytes between as loaded.
    std::ranges::fill_n(bytes.begin(), 4, 255);
    std::ranges::fill_n(bytes.end() - 4, 4, 255);
    EXPECT_TRUE(std::ranges::equal(canvas.PixelBuffer(), bytes));
}

TEST_F(PaintCanvasTest, DrawingTextureTakesSizeAndPixelsAndAnEmptyOneIsRefused) {
    Start(MakeFilled(4, 4, white));
    // The lock is made on the first picture so that loading the second can be seen to drop it.
    ASSERT_TRUE(canvas.CreateAreaLock(1, 1));
    Start(MakeFilled(6, 2, blue));
    EXPECT_EQ(canvas.Width(), 6);
    EXPECT_EQ(canvas.Height(), 2);
    EXPECT_FALSE(canvas.GetAreaLock().has_value());

    LogCapture log;
    // A refused picture logs one error and leaves the former size and pixels in place.
    EXPECT_FALSE(canvas.SetDrawingTexture(Texture(0, 0)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(canvas.Width(), 6);
    EXPECT_EQ(At(5, 1), blue);
}

TEST_F(PaintCanvasTest, FastStrokeLeavesNoGap) {
    Start(MakeFilled(512, 64, transparent));
    canvas.SetVectorBrush({.size = 4, .color = ColorOf(white)});
    canvas.BeginStroke(5, 32);
    canvas.StrokeTo(506, 32);
    for (int x = 5; x <= 506; ++x) {
        // Size 4 reaches 3 rows to either side of row 32, hence 29 to 35, even at the two end
        // columns.
        for (int y = 29; y <= 35; ++y) ASSERT_EQ(At(x, y), white) << x << ", " << y;
    }
    canvas.EndStroke();

    // Diagonally, and through points far outside the canvas.
    canvas.BeginStroke(0, 0);
    canvas.StrokeTo(63, 63);
    // The next two points lie 4294967295 columns apart, more than an int can hold, so stroke
    // arithmetic has to be wider than int and must not visit every step outside the canvas.
    canvas.StrokeTo(INT_MIN, 10);
    canvas.StrokeTo(INT_MAX, 10);
    for (int step = 0; step < 64; ++step) ASSERT_EQ(At(step, step), white) << step;
    // Row 10 is filled by the last segment; the one before it leaves (63, 63) almost level and
    // stays near row 63 while inside the canvas.
    for (int x = 0; x < 512; ++x) ASSERT_EQ(At(x, 10), white) << x;
}

TEST_F(PaintCanvasTest, DirtyAreaIsExactlyTheChangedRectangle) {
    Start(MakeFilled(40, 32, transparent));
    canvas.SetVectorBrush({.size = 5, .color = ColorOf(white)});
    // Empties the area collected so far, so that the next take reports the dab alone.
    canvas.CanvasTexture().TakeDirty();
    canvas.PaintAt(2, 30);
    // Rows 26..31 (the top is clipped), columns 0..6 (the left is clipped).
    EXPECT_EQ(canvas.CanvasTexture().TakeDirty(), (PixelRect{0, 26, 7, 6}));

    canvas.BeginStroke(10, 10);
    canvas.StrokeTo(20, 10);
    // Size 5 reaches 4 pixels, so columns run from 6 to 24 and rows from 6 to 14: 19 by 9. The
    // former take cleared the first dab's area, which would otherwise widen this one.
    EXPECT_EQ(canvas.CanvasTexture().TakeDirty(), (PixelRect{6, 6, 19, 9}));

    canvas.PaintAt(-100, 10);
    EXPECT_TRUE(canvas.CanvasTexture().TakeDirty().IsEmpty());
}

}  // namespace
}  // namespace pelmora
