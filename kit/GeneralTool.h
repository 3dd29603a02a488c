#pragma once
// The simplest painting tool: while held it paints its pattern onto the target's painting
// surface under the pointer, radius 32 canvas pixels. The sponge is one with a larger brush
// that also holds the blinking.

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"

namespace pelmora {

class GeneralTool : public Component {
public:
    static constexpr int brushSize = 32;

    SceneObject* targetObject = nullptr;
    bool isSelected = false;
    std::shared_ptr<Texture> targetDrawTexture;

    void OnSelected();
    void OnDeselected();

    PELMORA_MESSAGES(GeneralTool, Component,
                     {"OnSelected", &GeneralTool::OnSelected},
                     {"OnDeselected", &GeneralTool::OnDeselected})

protected:
    void StartPainting(int size, float softEdge = 0.0f);
};

}  // namespace pelmora
