/*
 * Builds clips for common motions from a few numbers, and wires an opening clip and its reverse
 * into a two-state animator. The clips are returned by value, and the animator receives its own
 * copies, so the caller's clip need not outlive the call.
 */
#include "engine/anim/AnimationPresets.h"

#include "engine/anim/Animator.h"

namespace pelmora {

AnimationClip AnimationPresets::PopUpOpening(FloatSetter fade, float seconds) {
    AnimationClip opening("Open");
    opening.Scale("", {{0.0f, {0.8f, 0.8f, 1.0f}}, {seconds, {1.0f, 1.0f, 1.0f}}});
    if (fade) opening.Float("", {{0.0f, 0.0f}, {seconds, 1.0f}}, std::move(fade));
    return opening;
}

void AnimationPresets::AddOpenClose(Animator& animator, const AnimationClip& opening, const std::string& parameter) {
    animator.AddState("Closed", opening.Reversed("Closed"));
    animator.AddState("Open", opening);
    // This must follow AddState, since an unknown name is refused. It matters when the animator
    // already had states, because the first one added would otherwise stay the default.
    animator.SetDefaultState("Closed");
    animator.AddTransition({.from = "Closed", .to = "Open", .parameter = parameter, .value = true});
    animator.AddTransition({.from = "Open", .to = "Closed", .parameter = parameter, .value = false});
}

AnimationClip AnimationPresets::Slide(std::string name, std::string path, Vector3 from, Vector3 to, float seconds) {
    AnimationClip slide(std::move(name));
    slide.Position(std::move(path), {{0.0f, from}, {seconds, to}});
    return slide;
}

AnimationClip AnimationPresets::Bounce(std::string name, std::string path, float amount, float seconds, ClipWrap wrap,
                                       Vector3 restScale) {
    AnimationClip bounce(std::move(name), wrap);
    // With amount 0.1, seconds 0.4 and a rest scale of 1, the scale goes from 1 to 1.1 at 0.14, to
    // 0.97 at 0.3 and back to 1 at 0.4. Starting and ending at the rest scale lets a looping
    // bounce repeat without a jump.
    const float swell = 1.0f + amount;
    const Vector3 swollen{restScale.x * swell, restScale.y * swell, restScale.z};
    // A quick swell and a slower settle, with a small undershoot, reads as a bounce, not a pulse.
    const Vector3 undershoot{restScale.x * (1.0f - amount * 0.3f), restScale.y * (1.0f - amount * 0.3f), restScale.z};
    bounce.Scale(std::move(path), {{0.0f, restScale},
                                   {seconds * 0.35f, swollen},
                                   {seconds * 0.75f, undershoot},
                                   {seconds, restScale}});
    return bounce;
}

}  // namespace pelmora
