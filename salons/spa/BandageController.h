#pragma once
// The bandage strip: carried onto its target patch it sticks there (strictly within the snap
// distance), waits with a hint animation, and when taken again it pulls the patch off, which
// the girl answers on release. Sits on a child of the bandage tool; the tool's ToolController
// is on the parent.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class ToolController;

class BandageController : public Component {
public:
    // In play: set at the first pick-up, cleared only when it returns unstuck.
    bool selected = false;
    SceneObject* target = nullptr;
    SceneObject* bandageFolded = nullptr;
    // The hairs the strip pulled off, shown on it from the pull on; optional.
    SceneObject* takenHairs = nullptr;
    bool isOnTarget = false;
    Vector3 initailPosition{};
    float targetOffset = 0.5f;

    // Strictly closer than the offset on both axes: exactly on the border does not stick.
    static bool IsOverTarget(Vector2 bandage, Vector2 target, float offset);

    void Update() override;

    void OnSelected();
    void OnDeselected();
    void OnSwap();
    void OnTarget();

    PELMORA_MESSAGES(BandageController, Component,
                     {"OnSelected", &BandageController::OnSelected},
                     {"OnDeselected", &BandageController::OnDeselected},
                     {"OnSwap", &BandageController::OnSwap})

private:
    ToolController* ParentTool() const;
    void ShowRestLook();
    void PlayState(const char* state);
    void LeaveTarget();
};

}  // namespace pelmora
