#pragma once
// The region of a canvas that strokes are confined to: every pixel 4-connected (left, right,
// up, down) to a seed pixel through pixels of the seed's colour class. A pixel is in the
// class when each of its four channels differs from the seed's by at most the threshold
// (threshold 0: the exact colour). The class is decided against the seed, not neighbour to
// neighbour, so a soft gradient cannot leak the region across the whole picture.

#include "engine/resources/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelmora {

class AreaLock {
public:
    // Reads `reference` (the drawing mask, or the canvas itself). A seed outside the
    // picture has no region: nothing is returned.
    static std::optional<AreaLock> Create(const Texture& reference, int seedX, int seedY, int threshold);

    int Width() const { return width; }
    int Height() const { return height; }
    int SeedX() const { return seedX; }
    int SeedY() const { return seedY; }

    bool Contains(int x, int y) const;
    // One byte a pixel of row y, 1 inside the region and 0 outside.
    const std::uint8_t* Row(int y) const { return inside.data() + static_cast<std::size_t>(y) * width; }
    // The region's pixels of row y lie in [RowStart, RowEnd); an empty row has RowStart >= RowEnd.
    int RowStart(int y) const { return rowStart[static_cast<std::size_t>(y)]; }
    int RowEnd(int y) const { return rowEnd[static_cast<std::size_t>(y)]; }
    int PixelCount() const { return pixelCount; }

private:
    AreaLock(int lockWidth, int lockHeight, int x, int y);
    void Classify(const Texture& reference, int threshold);
    void FillFromSeed();
    void KeepFilledAndMeasureRows();

    int width = 0;
    int height = 0;
    int seedX = 0;
    int seedY = 0;
    int pixelCount = 0;
    std::vector<std::uint8_t> inside;
    std::vector<int> rowStart;
    std::vector<int> rowEnd;
};

}  // namespace pelmora
