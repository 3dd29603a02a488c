#pragma once
// The towel: while held it dries the face, wiping the soap layer clear (transparent pixels,
// radius 64) whatever foam or water was painted there, and the girl does not blink.

#include "engine/core/Component.h"

namespace pelmora {

class TowelController : public Component {
public:
    static constexpr int brushSize = 64;

    SceneObject* targetObject = nullptr;
    bool isSelected = false;

    void OnSelected();
    void OnDeselected();

    PELMORA_MESSAGES(TowelController, Component,
                     {"OnSelected", &TowelController::OnSelected},
                     {"OnDeselected", &TowelController::OnDeselected})
};

}  // namespace pelmora
