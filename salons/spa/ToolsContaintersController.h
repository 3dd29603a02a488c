#pragma once
// The strip of tool pages under the face: one page shown at a time, its tools spread evenly in
// a row, and the next and previous buttons swapping pages with the "SwapHolders" animation
// (whose end event calls SwapDone). Before a swap the spa controller hears which page is left
// and that page's tools go back to their row places; after it, which page is active. Next on
// the last page goes on to the face-paint salon; previous on the first asks whether to leave.

#include <vector>

#include "engine/core/Component.h"

namespace pelmora {

class SpaSalonController;

class ToolsContaintersController : public Component {
public:
    static constexpr float settleSeconds = 0.2f;

    SceneObject* swapHolder1 = nullptr;
    SceneObject* swapHolder2 = nullptr;
    std::vector<SceneObject*> containers;
    int curentContainer = 0;
    bool isSwaping = false;
    SceneObject* buttonSwapPrevious = nullptr;
    SceneObject* buttonSwapNext = nullptr;
    SceneObject* spaController = nullptr;
    SceneObject* leaveSceneDialog = nullptr;

    void Start() override;

    void SetContainerLayout(SceneObject& container);
    void SwapNextHolder();
    void SwapPreviousHolder();
    void SwapDone();
    void EndSwapSafe();
    void Restart();
    void OnRemoveAdsContainerLayout();

    PELMORA_MESSAGES(ToolsContaintersController, Component,
                     {"SwapNextHolder", &ToolsContaintersController::SwapNextHolder},
                     {"SwapPreviousHolder", &ToolsContaintersController::SwapPreviousHolder},
                     {"SwapDone", &ToolsContaintersController::SwapDone},
                     {"OnRemoveAdsContainerLayout", &ToolsContaintersController::OnRemoveAdsContainerLayout})

private:
    void SwapTo(int page);
    void PutBackTools(SceneObject& container);
    void SetButtonsInteractable(bool interactable);
    void MoveOnto(SceneObject& page, SceneObject* holder);
    SpaSalonController* Spa() const;
    SceneObject* Page(int index) const;
};

}  // namespace pelmora
