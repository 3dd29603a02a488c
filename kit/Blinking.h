#pragma once
// The girl's blinking where her face is shown close up (the spa, face paint): her eyes shut for
// a moment, then stay open two to five seconds, while nothing holds them. Each salon draws the
// eyes its own way and says how long they stay shut; it runs the steps on its own timer.

#include <functional>
#include <random>

namespace pelmora {

class Blinking {
public:
    // Whether the eyes may change now; a tool or the brush holds them.
    bool canBlink = true;
    bool eyesShut = false;

protected:
    ~Blinking() = default;

    // One step: the eyes open or shut unless held (`showShut` draws them); the seconds until
    // the next step.
    float BlinkStep(std::mt19937& random, float shutSeconds, const std::function<void(bool shut)>& showShut);
};

}  // namespace pelmora
