#pragma once
// How each pimple's look is drawn at scene start and restart: a sprite out of all but the last
// one of the list, and a turn about the depth axis between 0 and 270 degrees, both ends included.

#include <random>

namespace pelmora {

class PimpleDraw {
public:
    // 0 to spriteCount - 2. A list of one or no sprite cannot leave one out: 0, and the caller
    // shows nothing when the list is empty.
    static int SpriteIndex(std::mt19937& random, int spriteCount);
    static float TurnDegrees(std::mt19937& random);
};

}  // namespace pelmora
