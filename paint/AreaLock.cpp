#include "paint/AreaLock.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora {
namespace {

constexpr std::uint8_t outsideClass = 0;
constexpr std::uint8_t inClass = 1;
constexpr std::uint8_t filled = 2;

struct SpanSeed {
    int x = 0;
    int y = 0;
};

}  // namespace

AreaLock::AreaLock(int lockWidth, int lockHeight, int x, int y)
    : width(lockWidth),
      height(lockHeight),
      seedX(x),
      seedY(y),
      inside(static_cast<std::size_t>(lockWidth) * static_cast<std::size_t>(lockHeight), outsideClass),
      rowStart(static_cast<std::size_t>(lockHeight), 0),
      rowEnd(static_cast<std::size_t>(lockHeight), 0) {}

std::optional<AreaLock> AreaLock::Create(const Texture& reference, int seedX, int seedY, int threshold) {
    if (seedX < 0 || seedY < 0 || seedX >= reference.Width() || seedY >= reference.Height()) return std::nullopt;
    AreaLock lock(reference.Width(), reference.Height(), seedX, seedY);
    lock.Classify(reference, std::clamp(threshold, 0, 255));
    lock.FillFromSeed();
    lock.KeepFilledAndMeasureRows();
    return lock;
}

bool AreaLock::Contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return Row(y)[x] != outsideClass;
}

// Every pixel is compared with the seed exactly once, so the fill below only reads bytes.
void AreaLock::Classify(const Texture& reference, int threshold) {
    const std::uint8_t* pixels = reference.Pixels().data();
    const std::uint8_t* seed = pixels + (static_cast<std::size_t>(seedY) * width + seedX) * 4;
    const int seedRed = seed[0], seedGreen = seed[1], seedBlue = seed[2], seedAlpha = seed[3];
    const std::size_t count = inside.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint8_t* pixel = pixels + index * 4;
        const int difference = std::max(std::max(std::abs(pixel[0] - seedRed), std::abs(pixel[1] - seedGreen)),
                                        std::max(std::abs(pixel[2] - seedBlue), std::abs(pixel[3] - seedAlpha)));
        inside[index] = difference <= threshold ? inClass : outsideClass;
    }
}

// Scanline fill: each popped seed widens to its whole run in the row, and the rows above and
// below get one seed per run of in-class pixels under it.
void AreaLock::FillFromSeed() {
    std::vector<SpanSeed> pending{{seedX, seedY}};
    while (!pending.empty()) {
        const SpanSeed next = pending.back();
        pending.pop_back();
        std::uint8_t* row = inside.data() + static_cast<std::size_t>(next.y) * width;
        if (row[next.x] != inClass) continue;
        int left = next.x;
        while (left > 0 && row[left - 1] == inClass) --left;
        int right = next.x;
        while (right + 1 < width && row[right + 1] == inClass) ++right;
        std::fill(row + left, row + right + 1, filled);
        for (const int neighbourY : {next.y - 1, next.y + 1}) {
            if (neighbourY < 0 || neighbourY >= height) continue;
            const std::uint8_t* neighbour = inside.data() + static_cast<std::size_t>(neighbourY) * width;
            int x = left;
            while (x <= right) {
                if (neighbour[x] != inClass) {
                    ++x;
                    continue;
                }
                pending.push_back({x, neighbourY});
                while (x <= right && neighbour[x] == inClass) ++x;
            }
        }
    }
}

void AreaLock::KeepFilledAndMeasureRows() {
    pixelCount = 0;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = inside.data() + static_cast<std::size_t>(y) * width;
        int first = width;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            const bool isFilled = row[x] == filled;
            row[x] = isFilled ? inClass : outsideClass;
            if (!isFilled) continue;
            first = std::min(first, x);
            last = x;
            ++pixelCount;
        }
        rowStart[static_cast<std::size_t>(y)] = first;
        rowEnd[static_cast<std::size_t>(y)] = last + 1;
    }
}

}  // namespace pelmora
