#pragma once
// A square of repeatable noise: a design or canvas whose bytes no copy shortcut can guess.

#include "engine/resources/Texture.h"

#include <cstdint>

namespace pelmora {

inline Texture MakeNoise(int side) {
    Texture texture(side, side);
    std::uint32_t state = 7;
    for (std::uint8_t& byte : texture.MutablePixels()) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return texture;
}

}  // namespace pelmora
