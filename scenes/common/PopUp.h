#pragma once
// A standard pop-up: a dimmed full-screen panel whose framed body scales and fades in when its
// Menu opens and out when it closes, listed in the scene's MenuManager.disabledObjects.
//
//   PopUpParts parts = AddPopUp(canvas, {.name = "PopUpQuit", .title = "Leave the salon?"});
//   AddButton(parts.body, {.name = "Yes", .sprite = "yes", ...});
//   // ShowPopUpMenu(parts.popUp) / ClosePopUpMenu(parts.popUp) on canvas.menuManager.
//
// Layout: PopUps/<name>/AnimationHolder/Body, with Body/HeaderHolder/TextHeader when a title is
// given and Body/ContentHolder for the caller's content.

#include <string>

#include "engine/core/Vector.h"

namespace pelmora {

class Menu;
class SceneObject;
struct SceneCanvas;

struct PopUpDefinition {
    std::string name;
    // The framed body in reference-canvas pixels, centred on the screen.
    Vector2 size{840.0f, 760.0f};
    // Empty: no title ribbon.
    std::string title{};
    // A string-table key: the title in the current language (overrides `title`).
    std::string titleKey{};
};

struct PopUpParts {
    SceneObject& popUp;
    Menu& menu;
    SceneObject& body;
    // Below the title; fill it with texts and buttons.
    SceneObject& content;
};

PopUpParts AddPopUp(const SceneCanvas& canvas, const PopUpDefinition& definition);

// The same pop-up under any parent, not listed anywhere (the canvas builds its message pop-up
// with it before the menu manager's list exists).
PopUpParts BuildPopUpFrame(SceneObject& parent, const PopUpDefinition& definition);

}  // namespace pelmora
