#pragma once
// The region of a canvas that strokes are confined to: every pixel 4-connected (left, right,
// up, down) to a seed pixel through pixels of the seed's colour class. A pixel is in the
// class when each of its four channels differs from the seed's by at most the threshold
// (threshold 0: the exact colour). The class is decided against the seed, not neighbour to
// neighbour, so a soft gradient cannot leak the region across the whole picture.

#include "engine/resources/Texture.h"
#include "platform/paint/PixelRuns.h"

#include <optional>
#include <utility>

namespace pelmora {

class AreaLock {
public:
    // Reads `reference` (the drawing mask, or the canvas itself). A seed outside the
    // picture has no region: nothing is returned.
    static std::optional<AreaLock> Create(const Texture& reference, int seedX, int seedY, int threshold);

    int SeedX() const { return seedX; }
    int SeedY() const { return seedY; }
    const PixelRuns& Region() const { return region; }
    bool Contains(int x, int y) const { return region.Contains(x, y); }
    std::int64_t PixelCount() const { return region.PixelCount(); }

private:
    AreaLock(int x, int y, PixelRuns filledRegion) : seedX(x), seedY(y), region(std::move(filledRegion)) {}

    int seedX = 0;
    int seedY = 0;
    PixelRuns region;
};

}  // namespace pelmora
