#include "platform/paint/PixelRuns.h"

#include <algorithm>

namespace pelmora {

PixelRuns::PixelRuns(int setWidth, int setHeight, const std::uint8_t* isInside)
    : width(std::max(setWidth, 0)), height(std::max(setHeight, 0)) {
    rowFirstRun.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        rowFirstRun.push_back(runs.size());
        const std::uint8_t* row = isInside + static_cast<std::size_t>(y) * width;
        int x = 0;
        while (x < width) {
            const std::uint8_t* runStart = std::find_if(row + x, row + width, [](std::uint8_t value) { return value != 0; });
            if (runStart == row + width) break;
            const std::uint8_t* runEnd = std::find(runStart, row + width, std::uint8_t{0});
            runs.push_back({static_cast<int>(runStart - row), static_cast<int>(runEnd - row)});
            pixelCount += runEnd - runStart;
            x = static_cast<int>(runEnd - row);
        }
    }
    rowFirstRun.push_back(runs.size());
}

std::span<const PixelRun> PixelRuns::Row(int y) const {
    if (y < 0 || y >= height) return {};
    const std::size_t first = rowFirstRun[static_cast<std::size_t>(y)];
    return {runs.data() + first, rowFirstRun[static_cast<std::size_t>(y) + 1] - first};
}

bool PixelRuns::Contains(int x, int y) const {
    if (x < 0 || x >= width) return false;
    bool isInside = false;
    ForEachPieceOf(y, x, x + 1, [&](int, int) { isInside = true; });
    return isInside;
}

}  // namespace pelmora
