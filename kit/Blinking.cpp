#include "kit/Blinking.h"

namespace pelmora {

float Blinking::BlinkStep(std::mt19937& random, float shutSeconds, const std::function<void(bool shut)>& showShut) {
    if (canBlink) {
        const bool shut = !eyesShut;
        showShut(shut);
        eyesShut = shut;
    }
    return eyesShut ? shutSeconds : std::uniform_real_distribution<float>(2.0f, 5.0f)(random);
}

}  // namespace pelmora
