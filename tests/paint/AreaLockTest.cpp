#include "platform/paint/AreaLock.h"

#include "engine/core/Log.h"
#include "platform/paint/PaintCanvas.h"
#include "tests/paint/PaintTestPictures.h"

#include <gtest/gtest.h>

#include <deque>

namespace pelmora {
namespace {

constexpr Rgba white{255, 255, 255, 255};
// Against this colour tan is 80 away in blue, its widest channel, while the near shades used in
// the tests are at most 10 away. A threshold between those two joins the near shade and leaves tan
// out.
constexpr Rgba skin{200, 150, 120, 255};
constexpr Rgba tan{150, 90, 40, 255};

// The plain definition, one pixel at a time, to hold the scanline fill against.
std::vector<bool> ReferenceRegion(const Texture& picture, int seedX, int seedY, int threshold) {
    const int width = picture.Width(), height = picture.Height();
    const Rgba seed = PixelOf(picture, seedX, seedY);
    // Pixels are compared with the seed and not with the neighbour they were reached from, so a
    // slow gradient cannot carry the region away from the seed's colour. Each of the four channels
    // must be within the threshold, alpha included.
    auto isInClass = [&](int x, int y) {
        const Rgba pixel = PixelOf(picture, x, y);
        for (int channel = 0; channel < 4; ++channel) {
            if (std::abs(pixel[channel] - seed[channel]) > threshold) return false;
        }
        return true;
    };
    std::vector<bool> region(static_cast<std::size_t>(width) * height, false);
    std::deque<std::pair<int, int>> queue{{seedX, seedY}};
    // Pixels are marked when they enter the queue, not when they leave it, so none is queued twice
    // and the loop ends.
    region[static_cast<std::size_t>(seedY) * width + seedX] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (const auto& [nextX, nextY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            // The bounds come first: an x of -1 would otherwise be turned into an index in the row
            // above.
            if (nextX < 0 || nextY < 0 || nextX >= width || nextY >= height) continue;
            const std::size_t index = static_cast<std::size_t>(nextY) * width + nextX;
            if (region[index] || !isInClass(nextX, nextY)) continue;
            region[index] = true;
            queue.push_back({nextX, nextY});
        }
    }
    return region;
}

TEST(AreaLockTest, ScanlineFillMatchesThePixelByPixelDefinitionOnAMaze) {
    // Noise of three close and far colours makes winding regions that turn back on themselves.
    std::uint32_t state = 12345;
    // A fixed start value makes the maze the same in every run. The unsigned arithmetic wraps by
    // definition, and the pick takes the upper bits: 0 and 1 give skin, 2 and 3 the near shade, 4
    // tan.
    const Texture maze = MakePicture(61, 47, [&](int, int) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t pick = (state >> 16) % 5;
        return pick < 2 ? skin : pick < 4 ? Rgba{210, 140, 120, 255} : tan;
    });
    // Skin and the near shade differ by 10 in red and green, so they are separate regions at 0 and
    // one at 12.
    for (const int threshold : {0, 12}) {
        SCOPED_TRACE(threshold);
        const std::optional<AreaLock> lock = AreaLock::Create(maze, 30, 23, threshold);
        ASSERT_TRUE(lock.has_value());
        const std::vector<bool> expected = ReferenceRegion(maze, 30, 23, threshold);
        int count = 0;
        for (int y = 0; y < maze.Height(); ++y) {
            for (int x = 0; x < maze.Width(); ++x) {
                const bool isExpected = expected[static_cast<std::size_t>(y) * maze.Width() + x];
                ASSERT_EQ(lock->Contains(x, y), isExpected) << x << ", " << y;
                if (isExpected) ++count;
            }
        }
        EXPECT_EQ(lock->PixelCount(), count);
        // A region of the seed alone would match the reference without testing the fill.
        EXPECT_GT(count, 1);
    }
}

TEST(AreaLockTest, SeedOutsideThePictureHasNoRegion) {
    const Texture picture = MakeFilled(4, 4, white);
    // One seed is left of the first column, the other one past the last row, which is 3 in a
    // picture 4 high.
    EXPECT_FALSE(AreaLock::Create(picture, -1, 0, 0).has_value());
    EXPECT_FALSE(AreaLock::Create(picture, 0, 4, 0).has_value());
}

class CanvasAreaLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        ASSERT_TRUE(canvas.SetDrawingTexture(MakeFilled(64, 64, white)));
        canvas.SetVectorBrush({.size = 6, .color = ColorOf(tan), .mayPaintOnBlack = false, .useLockMask = true});
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    PaintCanvas canvas;
};

TEST_F(CanvasAreaLockTest, StrokeStaysInsideTheRegionDrawnInTheMask) {
    // The face is the square [16, 48) of the mask; the canvas itself is plain white.
    canvas.SetDrawingMask(MakePicture(
        64, 64, [](int x, int y) { return x >= 16 && x < 48 && y >= 16 && y < 48 ? skin : white; }));
    // The lock is created from the mask and only then switched on, so the stroke below is already
    // confined.
    ASSERT_TRUE(canvas.CreateAreaLock(32, 32));
    canvas.SetUseLockArea(true);
    canvas.BeginStroke(0, 20);
    canvas.StrokeTo(63, 20);
    canvas.EndStroke();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool isInFace = x >= 16 && x < 48 && y >= 16 && y < 48;
            // The size of 6 acts as a radius around row 20: 5 rows away gives 25, which is under
            // 36, and 6 rows away gives 36, which is not. The stroke covers rows 15 to 25, and the
            // face, starting at row 16, cuts off the first.
            const bool isUnderStroke = (y - 20) * (y - 20) < 36;
            ASSERT_EQ(PixelOf(canvas.CanvasTexture(), x, y), isInFace && isUnderStroke ? tan : white) << x << ", " << y;
        }
    }
}

TEST_F(CanvasAreaLockTest, ThresholdJoinsNearColoursWhicheverIsSetFirst) {
    // Three bands: the seed's colour, a near shade, and a far one.
    const Rgba nearSkin{210, 140, 125, 255};
    canvas.SetDrawingMask(MakePicture(64, 64, [&](int x, int) { return x < 20 ? skin : x < 40 ? nearSkin : tan; }));
    ASSERT_TRUE(canvas.CreateAreaLock(5, 5));
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 20 * 64);

    // The existing lock is recomputed at once, without another CreateAreaLock. The near band
    // joins, making 40 columns of 64, and column 40 is the first tan one.
    canvas.SetUseThreshold(true);
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 40 * 64);
    EXPECT_FALSE(canvas.GetAreaLock()->Contains(40, 5));

    // The near shade is 10 away in red, more than 5, so the region shrinks back to the first 20
    // columns.
    canvas.SetColorThreshold(5);
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 20 * 64);
}

// A lock asked for again on the same mask is kept; a new mask, or the canvas, is read afresh.
TEST_F(CanvasAreaLockTest, ALockIsReadAgainOnlyWhenItsMaskOrThresholdChanged) {
    canvas.SetDrawingMask(MakePicture(64, 64, [](int x, int) { return x < 20 ? skin : white; }));
    ASSERT_TRUE(canvas.CreateAreaLock(5, 5));
    ASSERT_TRUE(canvas.CreateAreaLock(5, 5));
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 20 * 64);

    canvas.SetDrawingMask(MakePicture(64, 64, [](int x, int) { return x < 30 ? skin : white; }));
    ASSERT_TRUE(canvas.CreateAreaLock(5, 5));
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 30 * 64);

    // The mask has to go first, since a lock is read from the mask while there is one. The canvas
    // then has 10 skin columns, giving 640 pixels.
    canvas.ClearDrawingMask();
    ASSERT_TRUE(canvas.SetDrawingTexture(MakePicture(64, 64, [](int x, int) { return x < 10 ? skin : white; })));
    ASSERT_TRUE(canvas.CreateAreaLock(5, 5));
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 10 * 64);
}

TEST_F(CanvasAreaLockTest, WithoutAMaskTheLockIsReadOnTheCanvas) {
    ASSERT_TRUE(canvas.SetDrawingTexture(MakePicture(64, 64, [](int x, int) { return x < 10 ? skin : white; })));
    ASSERT_TRUE(canvas.CreateAreaLock(3, 3));
    EXPECT_EQ(canvas.GetAreaLock()->PixelCount(), 10 * 64);
}

TEST_F(CanvasAreaLockTest, BadSeedIsRefusedAndTheEarlierLockKept) {
    ASSERT_TRUE(canvas.CreateAreaLock(3, 3));
    // Capturing starts after the good lock is made, so the one error counted is the refusal of
    // column 64, one past the last.
    LogCapture log;
    EXPECT_FALSE(canvas.CreateAreaLock(64, 3));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ASSERT_TRUE(canvas.GetAreaLock().has_value());
    EXPECT_EQ(canvas.GetAreaLock()->SeedX(), 3);
}

}  // namespace
}  // namespace pelmora
