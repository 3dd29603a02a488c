#pragma once
// The whole game as a child plays it, as autoplay steps: the agreement, home, the spa and a
// girl, every salon of the line, and the final picture saved.

#include <vector>

#include "autoplay/AutoplaySteps.h"

namespace pelmora {

class GameScript {
public:
    static std::vector<AutoplayStep> WholeGame();

    // From a fresh start to the spa salon with the first girl.
    static void AddStartToSpa(std::vector<AutoplayStep>& steps);
    // Every tool of the five pages, then on to the face paint.
    static void AddSpa(std::vector<AutoplayStep>& steps);
    // An item of every group, one of them unlocked through a rewarded video, then on to the
    // final screen.
    static void AddDressUp(std::vector<AutoplayStep>& steps);
    // Another background, then the picture taken and saved.
    static void AddFinalScreen(std::vector<AutoplayStep>& steps);
};

}  // namespace pelmora
