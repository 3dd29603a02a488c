#pragma once
// A turned sprite drawn straight onto a software surface in one pass: each covered pixel takes a
// bilinear sample of the texture, tinted, and blends it over the surface the way SDL's software
// blitter blends (straight alpha, exact division by 255). SDL's own software rotation first
// scales the sprite into one scratch surface, turns it into a second and then blends that: several
// times the cost of a plain copy, for a loading spinner alone most of a frame.

#include <cstdint>

#include "engine/resources/Texture.h"

namespace pelmora {

struct RotatedCopy {
    // Storage coordinates (y from the bottom), as a Sprite's rect.
    PixelRect source;
    // The unturned destination in device pixels (y down).
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Clockwise on screen, about `centerX`, `centerY` measured from the destination's top-left.
    float clockwiseDegrees = 0.0f;
    float centerX = 0.0f;
    float centerY = 0.0f;
    // Mirrored within the destination before the turn.
    bool flipX = false;
    bool flipY = false;
    std::uint8_t tint[4] = {255, 255, 255, 255};
};

// The drawable part of the surface: pixels [x, x + width) x [y, y + height), rows top-down.
struct SurfaceArea {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class RotatedBlit {
public:
    // `target` holds RGBA8 pixels in byte order.
    static void Draw(const Texture& texture, const RotatedCopy& copy, const SurfaceArea& target);
};

}  // namespace pelmora
