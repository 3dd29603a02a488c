#pragma once
// Ready-made clips and state machines for the game's recurring motions, so scene builders write
// one line per panel instead of key lists.

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Vector.h"

namespace pelmora {

class Animator;

class AnimationPresets {
public:
    // A pop-up that grows from 0.8 to full size while fading in (`fade` may be empty: scale only).
    static AnimationClip PopUpOpening(FloatSetter fade, float seconds = 0.25f);
    // Gives the animator the states "Closed" (default) and "Open", moving between them on the
    // bool `parameter`: true plays the opening, false the same played backwards.
    static void AddOpenClose(Animator& animator, const AnimationClip& opening, const std::string& parameter = "IsOpen");
    // Moves the object at `path` from one local position to another.
    static AnimationClip Slide(std::string name, std::string path, Vector3 from, Vector3 to, float seconds);
    // Swells the object at `path` by `amount` of its size and back, once or looping.
    static AnimationClip Bounce(std::string name, std::string path, float amount = 0.1f, float seconds = 0.4f,
                                ClipWrap wrap = ClipWrap::Once, Vector3 restScale = {1.0f, 1.0f, 1.0f});
};

}  // namespace pelmora
