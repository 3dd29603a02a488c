#pragma once
// A colour with straight (not premultiplied) alpha, each channel 0..1, as scenes write it.

#include <algorithm>
#include <cstdint>

namespace pelmora {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // The channel as a byte; values outside 0..1 are clamped, so an over-bright tint saturates.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    bool operator==(const Color&) const = default;
};

}  // namespace pelmora
