#pragma once
// Small pictures built pixel by pixel for the painting tests.

#include "engine/resources/Texture.h"
#include "platform/paint/PaintCanvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace pelmora {

using Rgba = std::array<std::uint8_t, 4>;

inline Texture MakePicture(int width, int height, const std::function<Rgba(int x, int y)>& pixelAt) {
    Texture picture(width, height);
    std::span<std::uint8_t> pixels = picture.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba value = pixelAt(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                // In a picture 7 wide, pixel (2, 1) starts at byte (1 * 7 + 2) * 4 = 36. Widening
                // y first keeps the product out of int range limits.
                pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel] = value[channel];
            }
        }
    }
    return picture;
}

inline Texture MakeFilled(int width, int height, Rgba value) {
    return MakePicture(width, height, [value](int, int) { return value; });
}

// Coordinates are not checked, so callers must stay within the width and height.
inline Rgba PixelOf(std::span<const std::uint8_t> pixels, int width, int x, int y) {
    const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

inline Rgba PixelOf(const Texture& texture, int x, int y) { return PixelOf(texture.Pixels(), texture.Width(), x, y); }

// Bytes divided by 255 round back to the same bytes in the brush.
inline PaintColor ColorOf(Rgba value) {
    return {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
}

}  // namespace pelmora
