#pragma once
// The pimple remover: while held, the pimple under its tip disappears (only when the pimple is
// the first thing the tip meets). Put down with no pimple left, the girl cheers.

#include "engine/core/Component.h"

namespace pelmora {

class PimpleRemovalTool : public Component {
public:
    // The pimple layer (the spa controller's dirtTarget).
    SceneObject* targetObject = nullptr;
    bool isSelected = false;
    SceneObject* toolTip = nullptr;

    void Update() override;

    void OnSelected();
    void OnDeselected();
    void OnSwap();

    PELMORA_MESSAGES(PimpleRemovalTool, Component,
                     {"OnSelected", &PimpleRemovalTool::OnSelected},
                     {"OnDeselected", &PimpleRemovalTool::OnDeselected},
                     {"OnSwap", &PimpleRemovalTool::OnSwap})
};

}  // namespace pelmora
