#pragma once
// The scenes' one yes/no question: a standard pop-up with the question in a text panel and a
// yes and a no button. Yes goes on to a scene through the loading scene; no closes the pop-up.
// The question sits at child path 1/0/1/0/0 of the pop-up (a soft glow first, then the animated
// holder, body, content, text panel, text), where the item salons write it before showing it.
//
//   SceneObject& leave = AddQuestionPopUp(canvas, {.name = "PopUpLeaveSalon",
//                                                  .titleKey = "dressUp.home.title", .yesScene = "HomeScreen"});

#include <string>

#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;
struct SceneCanvas;

struct QuestionPopUpDefinition {
    std::string name{};
    // The ribbon's title; a blank one keeps the ribbon, and so the question's child path.
    std::string title = " ";
    // A string-table key: the title in the current language (overrides `title`).
    std::string titleKey{};
    // A string-table key for a question shown in the current language; empty for the item
    // salons, which write their own question before showing the pop-up.
    std::string questionKey{};
    // Where "yes" leads, through the loading scene.
    std::string yesScene{};
    Vector2 size{840.0f, 700.0f};
};

SceneObject& AddQuestionPopUp(const SceneCanvas& canvas, const QuestionPopUpDefinition& definition);

}  // namespace pelmora
