#pragma once
// The spa's motions: the tool pages' swap, the tutorial pointer's demonstrations, the tweezers'
// snipping and the bandage's hint.

#include <vector>

#include "engine/core/Vector.h"

namespace pelmora {

class Animator;
class SceneObject;

struct PointerDemonstration {
    const char* state;
    // Where the fingertip starts (the tool) and where it shows the tool going (the face), in the
    // pointer's parent's units.
    Vector2 from;
    Vector2 to;
};

// "SwapHolders" slides the first holder out to the left while the second comes in from the
// right, and calls SwapDone at its end; afterwards the holders rest again where a swap starts.
void AddSwapAnimation(SceneObject& containerHolder, float travel);
// One looping state per demonstration, plus "TanningCreme" tapping at `tapSpot`.
void AddTutorialPointerAnimation(SceneObject& pointer, const std::vector<PointerDemonstration>& demonstrations,
                                 Vector2 tapSpot);
// "Idle" and a looping snip "TweezersAction".
void AddTweezersAnimation(SceneObject& tweezers);
// "Idle" and a looping swell "BandageRemovalHint".
void AddBandageAnimation(SceneObject& bandage);

}  // namespace pelmora
