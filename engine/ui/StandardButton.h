#pragma once
// A standard round button of the UI kit (UI/buttons: "next", "previous", "home", "menu",
// "restart", "sound_on", "camera", "close", "ok", "yes", "no", "play", ...), placed by anchor
// and anchored position in reference-canvas pixels, calling `onClick` when tapped. The click
// sound is the caller's choice: most operations request "button" themselves.
//
//   AddButton(holder, {.name = "NextButton", .sprite = "next", .anchor = {1, 0},
//                      .position = {-120, 120}, .onClick = [&controller] { controller.Next(); }});

#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

class SceneObject;

struct ButtonDefinition {
    std::string name;
    // A sprite name of `sheet`.
    std::string sprite;
    std::string sheet = UiSheets::buttons;
    // Where the button's anchor sits on its parent: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 anchor{0.5f, 0.5f};
    // Offset of the button's centre from its anchor.
    Vector2 position{0.0f, 0.0f};
    Vector2 size{160.0f, 160.0f};
    // Off for art meant to stretch over the whole size (a card behind a portrait).
    bool preserveAspect = true;
    std::function<void()> onClick;
};

SceneObject& AddButton(SceneObject& parent, const ButtonDefinition& definition);

}  // namespace pelmora
