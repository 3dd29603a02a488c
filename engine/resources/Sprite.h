#pragma once
// A named rectangle of a texture: a whole image, or one cell of a sheet.

#include <memory>
#include <string>

#include "engine/resources/Texture.h"

namespace pelmora {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture storage coordinates (y = 0 the bottom row), like every pixel position.
    PixelRect rect;
    // Pivot as a fraction of the rect, (0, 0) bottom-left.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    // Nine-slice borders in pixels (0 = plain sprite).
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    int borderTop = 0;
    std::string name;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    // The same sprite on a texture of its own that holds only its cell, so keeping it does not
    // keep a whole sheet in memory. A sprite that already fills its texture, or has none, or
    // reaches outside it, comes back as it is.
    Sprite Detached() const;
    // The same sprite cut to the smallest rectangle that holds every pixel not fully transparent
    // (an icon made from a full-canvas picture); as it is when it has none or reaches outside its
    // texture. Found once per texture and cell: the pixels of loaded images do not change.
    Sprite OpaquePart() const;
};

}  // namespace pelmora
