#pragma once
// A way to freeze the item list's arrangement: DoLayout turns the content's size fitting and
// grid off, one frame apart, so the buttons keep the places the grid gave them; UndoLayout turns
// both back on. The salon starts neither, so the grid and the fitting stay on.

#include "engine/core/Component.h"

namespace pelmora {

class SceneObject;

class ItemSelectScrollCustomLayout : public Component {
public:
    SceneObject* firstRowObject = nullptr;
    SceneObject* secondRowObject = nullptr;

    // Starts the freezing sequence on this component.
    void DoLayout();
    void UndoLayout();

    PELMORA_MESSAGES(ItemSelectScrollCustomLayout, Component,
                     {"DoLayout", &ItemSelectScrollCustomLayout::DoLayout},
                     {"UndoLayout", &ItemSelectScrollCustomLayout::UndoLayout})

private:
    Sequence FreezeLayout();
};

}  // namespace pelmora
