#pragma once
// A set of pixels kept as runs along each row, so a brush span is cut to it with a few
// comparisons instead of a test per pixel.

#include <cstdint>
#include <span>
#include <vector>

namespace pelmora {

// Pixels [start, end) of one row.
struct PixelRun {
    int start = 0;
    int end = 0;
};

class PixelRuns {
public:
    PixelRuns() = default;
    // `isInside` holds one byte a pixel, rows from the bottom up; non-zero is inside.
    PixelRuns(int width, int height, const std::uint8_t* isInside);

    int Width() const { return width; }
    int Height() const { return height; }
    // Sorted, disjoint, non-adjacent; empty for a row outside the set.
    std::span<const PixelRun> Row(int y) const;
    bool Contains(int x, int y) const;
    std::int64_t PixelCount() const { return pixelCount; }

    // Calls visit(start, end) for each non-empty piece of [spanStart, spanEnd) inside row y.
    template <typename Visit>
    void ForEachPieceOf(int y, int spanStart, int spanEnd, Visit&& visit) const;

private:
    int width = 0;
    int height = 0;
    std::int64_t pixelCount = 0;
    std::vector<PixelRun> runs;
    std::vector<std::size_t> rowFirstRun;  // height + 1 offsets into runs
};

template <typename Visit>
void PixelRuns::ForEachPieceOf(int y, int spanStart, int spanEnd, Visit&& visit) const {
    for (const PixelRun& run : Row(y)) {
        if (run.end <= spanStart) continue;
        if (run.start >= spanEnd) break;
        visit(run.start > spanStart ? run.start : spanStart, run.end < spanEnd ? run.end : spanEnd);
    }
}

}  // namespace pelmora
