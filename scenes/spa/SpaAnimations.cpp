/*
 * Builds the spa's clips in code: each function adds an Animator to the object it is given and
 * registers one state per clip. The looping clips written out here end on the values they began
 * with, so a repeat shows no jump. The swap is the exception, since it plays once, raises an event
 * and goes back to rest by a transition.
 */
#include "scenes/spa/SpaAnimations.h"

#include "engine/anim/AnimationPresets.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace pelmora {
namespace {

constexpr float swapSeconds = 0.45f;

Vector3 At(Vector2 point) { return {point.x, point.y, 0.0f}; }

}  // namespace

void AddSwapAnimation(SceneObject& containerHolder, float travel) {
    auto& animator = containerHolder.AddComponent<Animator>();
    AnimationClip rest("Idle");
    rest.Position("SwapHolder1", {{0.0f, {0.0f, 0.0f, 0.0f}}}).Position("SwapHolder2", {{0.0f, {travel, 0.0f, 0.0f}}});
    AnimationClip swap("SwapHolders");
    // Both holders cover the same distance in the same time, so the gap between them stays at
    // `travel`. With a travel of 900 the first goes from 0 to -900 while the second goes from 900
    // to 0.
    swap.Position("SwapHolder1", {{0.0f, {0.0f, 0.0f, 0.0f}}, {swapSeconds, {-travel, 0.0f, 0.0f}}})
        .Position("SwapHolder2", {{0.0f, {travel, 0.0f, 0.0f}}, {swapSeconds, {0.0f, 0.0f, 0.0f}}})
        .Event(swapSeconds, "SwapDone");
    animator.AddState("Idle", rest);
    animator.AddState("SwapHolders", swap);
    // The way back waits for the clip's end, not for a parameter. Idle then puts the first holder
    // at 0 again and the second at `travel`, so what stays in view after a swap is whatever the
    // first holder contains.
    animator.AddTransition({.from = "SwapHolders", .to = "Idle", .parameter = "", .value = true, .afterClipEnds = true});
}

void AddTutorialPointerAnimation(SceneObject& pointer, const std::vector<PointerDemonstration>& demonstrations,
                                 Vector2 tapSpot) {
    auto& animator = pointer.AddComponent<Animator>();
    for (const PointerDemonstration& demonstration : demonstrations) {
        AnimationClip clip(demonstration.state, ClipWrap::Loop);
        // Rest on the tool, carry it up to the face, rub there, and start over.
        clip.Position("", {{0.0f, At(demonstration.from)},
                           {0.5f, At(demonstration.from)},
                           {1.3f, At(demonstration.to)},
                           {1.6f, At(demonstration.to + Vector2{60.0f, 20.0f})},
                           {1.9f, At(demonstration.to)},
                           {2.3f, At(demonstration.from)}})
            .Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.3f, {0.85f, 0.85f, 1.0f}}, {2.0f, {0.85f, 0.85f, 1.0f}},
                        {2.3f, {1.0f, 1.0f, 1.0f}}});
        // The state takes the demonstration's own name, so whoever plays it must use that same
        // string.
        animator.AddState(demonstration.state, clip);
    }
    AnimationClip tap("TanningCreme", ClipWrap::Loop);
    // Starts 40 units off the spot and reaches it at 0.4 s, exactly when the scale is smallest,
    // which reads as a press.
    tap.Position("", {{0.0f, At(tapSpot + Vector2{0.0f, 40.0f})}, {0.4f, At(tapSpot)}, {0.8f, At(tapSpot + Vector2{0.0f, 40.0f})}})
        .Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.4f, {0.85f, 0.85f, 1.0f}}, {0.8f, {1.0f, 1.0f, 1.0f}}});
    animator.AddState("TanningCreme", tap);
}

void AddTweezersAnimation(SceneObject& tweezers) {
    auto& animator = tweezers.AddComponent<Animator>();
    AnimationClip idle("Idle");
    idle.Rotation("", {{0.0f, 0.0f}});
    AnimationClip snip("TweezersAction", ClipWrap::Loop);
    snip.Rotation("", {{0.0f, 0.0f}, {0.08f, 10.0f}, {0.16f, -4.0f}, {0.24f, 0.0f}});
    animator.AddState("Idle", idle);
    animator.AddState("TweezersAction", snip);
}

void AddBandageAnimation(SceneObject& bandage) {
    auto& animator = bandage.AddComponent<Animator>();
    AnimationClip idle("Idle");
    idle.Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}}});
    animator.AddState("Idle", idle);
    animator.AddState("BandageRemovalHint", AnimationPresets::Bounce("BandageRemovalHint", "", 0.12f, 0.7f, ClipWrap::Loop));
}

}  // namespace pelmora
