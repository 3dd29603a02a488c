#include "salons/spa/ToolsContaintersController.h"

#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "salons/spa/SpaSalonController.h"
#include "kit/ToolController.h"
#include "rules/SalonLine.h"
#include "salons/spa/ToolRowLayout.h"
#include "rules/SoundManager.h"

namespace pelmora {

void ToolsContaintersController::Start() {
    Input::SetMultiTouchEnabled(false);
    if (SceneObject* first = Page(0)) SetContainerLayout(*first);
}

void ToolsContaintersController::SetContainerLayout(SceneObject& container) {
    auto* page = container.GetComponent<RectTransform>();
    const float pageWidth = page ? page->SizeDelta().x : 0.0f;
    std::ostringstream line;
    line << "TOTAL SPACE " << pageWidth;
    Log::Info(line.str());
    std::vector<RectTransform*> row;
    std::vector<float> widths;
    for (SceneObject* child : container.Children()) {
        auto* rectangle = child->GetComponent<RectTransform>();
        if (!child->IsActiveInHierarchy() || !rectangle) continue;
        row.push_back(rectangle);
        widths.push_back(rectangle->SizeDelta().x);
    }
    const std::vector<float> centres = ToolRowLayout::Centres(pageWidth, widths);
    for (std::size_t i = 0; i < row.size(); ++i) {
        RectTransform& rectangle = *row[i];
        rectangle.SetAnchoredPosition({centres[i], rectangle.AnchoredPosition().y});
        if (auto* tool = rectangle.GetComponent<ToolController>()) tool->initialPosition = rectangle.AnchoredPosition3D();
    }
}

void ToolsContaintersController::SwapNextHolder() {
    if (isSwaping) return;
    SoundManager::Play("button");
    if (curentContainer >= static_cast<int>(containers.size()) - 1) {
        if (SpaSalonController* spa = Spa(); spa && spa->keepFinishedFace) spa->keepFinishedFace();
        PreloadScript::LoadThroughLoadingScene(GetEngine(), std::string(salonLine::spa.next));
        return;
    }
    SwapTo(curentContainer + 1);
}

void ToolsContaintersController::SwapPreviousHolder() {
    if (isSwaping) return;
    SoundManager::Play("button");
    if (curentContainer == 0) {
        if (SpaSalonController* spa = Spa()) spa->StopTutorial();
        SceneObject* canvas = GetEngine().Find("Canvas");
        auto* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
        if (menus && leaveSceneDialog) menus->ShowPopUpMenu(*leaveSceneDialog);
        return;
    }
    SwapTo(curentContainer - 1);
}

void ToolsContaintersController::SwapDone() {
    for (SceneObject* page : containers) {
        if (page) page->SetParent(&GetSceneObject(), true);
    }
    if (SceneObject* shown = Page(curentContainer)) {
        shown->GetTransform().SetLocalPosition({});
        if (auto* rectangle = shown->GetComponent<RectTransform>()) rectangle->SetAnchoredPosition({});
    }
    SetButtonsInteractable(true);
    Invoke(&ToolsContaintersController::EndSwapSafe, settleSeconds);
    if (SpaSalonController* spa = Spa()) spa->OnSetActiveToolController(curentContainer);
}

void ToolsContaintersController::EndSwapSafe() {
    isSwaping = false;
    if (SpaSalonController* spa = Spa()) {
        spa->canBlink = true;
        spa->blinkCounter = 0;
    }
}

void ToolsContaintersController::Restart() {
    SceneObject* shown = Page(curentContainer);
    SceneObject* first = Page(0);
    if (curentContainer != 0 && shown && first) {
        if (swapHolder2) shown->GetTransform().SetPosition(swapHolder2->GetTransform().Position());
        if (swapHolder1) first->GetTransform().SetPosition(swapHolder1->GetTransform().Position());
        PutBackTools(*shown);
    }
    curentContainer = 0;
    if (first) SetContainerLayout(*first);
}

void ToolsContaintersController::OnRemoveAdsContainerLayout() {
    if (SceneObject* shown = Page(curentContainer)) SetContainerLayout(*shown);
}

void ToolsContaintersController::SwapTo(int page) {
    SceneObject* leaving = Page(curentContainer);
    SceneObject* entering = Page(page);
    if (!leaving || !entering) return;
    isSwaping = true;
    if (SpaSalonController* spa = Spa()) spa->OnPreSwapContainers(curentContainer);
    PutBackTools(*leaving);
    MoveOnto(*leaving, swapHolder1);
    MoveOnto(*entering, swapHolder2);
    // One animation for both directions: the page left always rides the first holder.
    if (auto* animator = GetComponent<Animator>()) animator->Play("SwapHolders");
    curentContainer = page;
    SetButtonsInteractable(false);
    SoundManager::Play("swipe");
    SetContainerLayout(*entering);
}

void ToolsContaintersController::PutBackTools(SceneObject& container) {
    for (SceneObject* child : container.Children()) {
        auto* tool = child->GetComponent<ToolController>();
        if (!tool) continue;
        if (tool->isDragStayInteractReturn) {
            tool->SetAnchoredPosition(tool->initialPosition);
            tool->displaced = false;
        }
        tool->OnSwap();
    }
}

void ToolsContaintersController::SetButtonsInteractable(bool interactable) {
    for (SceneObject* control : {buttonSwapPrevious, buttonSwapNext}) {
        if (auto* button = control ? control->GetComponent<Button>() : nullptr) button->SetInteractable(interactable);
    }
}

void ToolsContaintersController::MoveOnto(SceneObject& page, SceneObject* holder) {
    if (!holder) return;
    page.SetParent(holder, true);
    page.GetTransform().SetLocalPosition({});
}

SpaSalonController* ToolsContaintersController::Spa() const {
    return spaController ? spaController->GetComponent<SpaSalonController>() : nullptr;
}

SceneObject* ToolsContaintersController::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(containers.size())) return nullptr;
    return containers[static_cast<std::size_t>(index)];
}

}  // namespace pelmora
