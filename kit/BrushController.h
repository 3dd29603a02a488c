#pragma once
// A brush that paints a pattern through its tip while held and ends its own stroke when the
// finger lifts (the press it paints with may have begun elsewhere). Shared by the spa's mask
// brush and the face-paint salon's design brush:
// - the surface to paint is `targetObject`'s PaintSurface, the pattern `targetDrawTexture`, the
//   radius `brushSize` canvas pixels; the strokes follow `brushTip`'s screen position;
// - "OnSelected" starts it, the release ends it through OnDeselected, which calls OnSwap and
//   then plays the salon's brush release sound ("natural" in the spa, "shout" in face paint);
// - "OnSwap" (also when its page is left) stops painting and sends "OnMouseUp" to its own
//   object, so its ToolController springs it back to the row;
// - it tells the scene's ToolSalon when it is held and let go: the spa holds the girl's
//   blinking, the face-paint salon shuts her eyes and stops her blinking, and opens them again.

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"

namespace pelmora {

class BrushController : public Component {
public:
    SceneObject* brushTip = nullptr;
    bool isSelected = false;
    SceneObject* targetObject = nullptr;
    std::shared_ptr<Texture> targetDrawTexture;
    // Set by the face-paint salon to the same texture; the brush does not read it.
    std::shared_ptr<Texture> brush;
    int brushSize = 32;
    // The outer part of the radius that fades (0: a hard disc); the spa's mask brush is soft.
    float softEdge = 0.0f;

    void Update() override;

    void OnSelected();
    void OnDeselected();
    void OnSwap();

    PELMORA_MESSAGES(BrushController, Component,
                     {"OnSelected", &BrushController::OnSelected},
                     {"OnSwap", &BrushController::OnSwap})
};

}  // namespace pelmora
