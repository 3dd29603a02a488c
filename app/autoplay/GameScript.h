#pragma once
// The whole game as a child plays it, as autoplay steps: the agreement, home, the spa and a
// girl, every salon of the line, and the final picture saved.

#include <vector>

#include "app/autoplay/AutoplaySteps.h"

namespace pelmora {

class GameScript {
public:
    static std::vector<AutoplayStep> WholeGame();

    // From a fresh start to the spa salon with the first girl.
    static void AddStartToSpa(std::vector<AutoplayStep>& steps);
    // From the home screen, the agreement given, to the spa salon with the first girl.
    static void AddHomeToSpa(std::vector<AutoplayStep>& steps);
    // After the whole game: from the final screen home and along the salon line once more, up to
    // the picture dialog, answered with no (so every loop ends on the final screen the same way).
    static void AddSalonLoop(std::vector<AutoplayStep>& steps);
    // Every tool of the five pages, then on to the face paint.
    static void AddSpa(std::vector<AutoplayStep>& steps);
    // A butterfly painted on the face, earrings and a necklace, then on to the dress-up.
    static void AddFacePaint(std::vector<AutoplayStep>& steps);
    // An item of every group, one of them unlocked through a rewarded video, then on to the
    // final screen.
    static void AddDressUp(std::vector<AutoplayStep>& steps, bool unlocksHatByVideo);
    // Another background, then the picture taken and saved.
    static void AddFinalScreen(std::vector<AutoplayStep>& steps);
};

}  // namespace pelmora
