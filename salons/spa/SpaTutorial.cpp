#include "salons/spa/SpaTutorial.h"

namespace pelmora {

SpaTutorial::Cue SpaTutorial::OnToolSelected(int toolIndex) {
    Cue cue;
    if (!isTutorial) return cue;
    if (toolIndex != tutorialStep) {
        cue.stop = true;
        return cue;
    }
    if (toolIndex == 2) isTutorial = false;
    cue.hidePointer = true;
    return cue;
}

SpaTutorial::Cue SpaTutorial::OnToolDeselected() {
    Cue cue;
    if (!isTutorial) return cue;
    switch (tutorialStep) {
        case 0: cue.pointerState = "ShowerTutorial"; break;
        case 1: cue.pointerState = "TowelTutorial"; break;
        case 2: isTutorial = false; break;
        default: break;
    }
    ++tutorialStep;
    return cue;
}

}  // namespace pelmora
