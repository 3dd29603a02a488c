#include "scenes/common/PanelAnimations.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiKit.h"
#include "kit/Menu.h"

namespace pelmora {
namespace {

constexpr Vector3 shrunk{0.6f, 0.6f, 1.0f};
constexpr Vector3 full{1.0f, 1.0f, 1.0f};

AnimationClip NamedClip(std::string name, bool isLooping = false, float duration = 0.0f) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.isLooping = isLooping;
    clip.duration = duration;
    return clip;
}

}  // namespace

void AddOpenCloseAnimation(SceneObject& popUp, SceneObject& animationHolder) {
    // The scale tracks find the holder by this name, so it must be final before the call.
    const std::string holder = animationHolder.Name();
    // The whole pop-up fades, dimmer too, so closing never ends with the dark screen snapping
    // away; only the framed body scales.
    if (popUp.GetComponent<CanvasGroup>() == nullptr) popUp.AddComponent<CanvasGroup>();
    // The default state: every activation starts small and invisible, so a pop-up never
    // flashes at full size before it opens.
    AnimationClip hidden = NamedClip("Hidden");
    hidden.Scale(holder, {{0.0f, shrunk}}).Alpha<CanvasGroup>("", {{0.0f, 0.0f}});
    // A little overshoot makes the pop-up bounce into place.
    AnimationClip open = NamedClip("Open");
    // Alpha is full at 0.2 s, just before the scale peaks at 0.22 s, so the settling back to 1 is
    // seen at full opacity.
    open.Scale(holder, {{0.0f, shrunk}, {0.22f, {1.08f, 1.08f, 1.0f}}, {0.35f, full}})
        .Alpha<CanvasGroup>("", {{0.0f, 0.0f}, {0.2f, 1.0f}});
    AnimationClip closing = NamedClip("Closing");
    // Both tracks end on the values Hidden holds, scale 0.6 and alpha 0, so going from one state
    // to the other shows no jump.
    closing.Scale(holder, {{0.0f, full}, {0.12f, {1.05f, 1.05f, 1.0f}}, {0.4f, shrunk}})
        .Alpha<CanvasGroup>("", {{0.0f, 1.0f}, {0.4f, 0.0f}});

    auto& animator = popUp.AddComponent<Animator>();
    animator.AddState("Hidden", std::move(hidden));
    animator.AddState("Open", std::move(open));
    animator.AddState("Closing", std::move(closing));
    // Only the closing transition names a source state, so a pop-up still in Hidden does not play
    // Closing while the parameter is false.
    animator.AddTransition({.from = "", .to = "Open", .parameter = Menu::isOpenParameter, .value = true});
    animator.AddTransition({.from = "Open", .to = "Closing", .parameter = Menu::isOpenParameter, .value = false});
}

void AddArrivingAnimation(SceneObject& holder) {
    AnimationClip arriving = NamedClip("Arriving");
    arriving.Alpha<CanvasGroup>("", {{0.0f, 0.0f}, {0.3f, 1.0f}}).Scale("", {{0.0f, {0.9f, 0.9f, 1.0f}}, {0.3f, full}});
    holder.AddComponent<CanvasGroup>();
    holder.AddComponent<Animator>().AddState("Arriving", std::move(arriving));
}

void AddLoadingIndicator(SceneObject& parent, float scale, Color textColor) {
    SceneObject& spinner =
        AddImage(parent, "LoadingPicture", CentredRect({480.0f * scale, 480.0f * scale}, {0.0f, 120.0f * scale}),
                 UiSprite(UiSheets::loading))
            .GetSceneObject();
    AnimationClip spin = NamedClip("Spin", true, 1.6f);
    // The last keys must stay on the clip's 1.6 s duration. There the angle is a whole turn and
    // the scale is back at 1, so the loop restarts without a jerk.
    spin.Rotation("", {{0.0f, 0.0f}, {1.6f, -360.0f}})
        .Scale("", {{0.0f, full}, {0.8f, {1.08f, 1.08f, 1.0f}}, {1.6f, full}});
    spinner.AddComponent<Animator>().AddState("Spin", std::move(spin));
    // The size is cut to a whole number: scale 0.8 gives 67.2, so the text is set at 67.
    Localize(AddText(parent, "LoadingText", CentredRect({900.0f * scale, 140.0f * scale}, {0.0f, -260.0f * scale}), "",
                     static_cast<int>(84.0f * scale), textColor),
             "loading");
}

}  // namespace pelmora
