#include "salons/spa/PimpleDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora {

int PimpleDraw::SpriteIndex(std::mt19937& random, int spriteCount) {
    if (spriteCount < 2) return 0;
    return std::uniform_int_distribution<int>(0, spriteCount - 2)(random);
}

float PimpleDraw::TurnDegrees(std::mt19937& random) {
    // The upper end is one step past 270 so that 270 itself can be drawn; the distribution may
    // round up to that end, which the clamp takes back.
    const float upper = std::nextafter(270.0f, std::numeric_limits<float>::max());
    return std::min(270.0f, std::uniform_real_distribution<float>(0.0f, upper)(random));
}

}  // namespace pelmora
