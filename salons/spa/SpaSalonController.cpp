#include "salons/spa/SpaSalonController.h"

#include <optional>
#include <random>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/QuadCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/MenuManager.h"
#include "kit/ToolBrushes.h"
#include "platform/paint/PaintSurface.h"
#include "rules/SoundManager.h"
#include "salons/spa/CucumberController.h"
#include "salons/spa/PimpleDraw.h"
#include "salons/spa/SpaStructure.h"
#include "salons/spa/ToolsContaintersController.h"

namespace pelmora {
namespace {

constexpr int tanSeed = 256;

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SpaSalonController::Start() {
    DrawPimples();
    PrepareLayers();
    OnSetActiveToolController(0);
    tutorial.isTutorial = !Settings::HasKey(tutorialDoneKey);
    if (tutorial.isTutorial) PlayPointer("SpongeTutorial");
    Invoke(&SpaSalonController::Blink, 2.0f);
    SoundManager::Play("make");
    if (SceneObject* menuHolder = GetEngine().Find("Canvas/InterfaceHolder/MenuHolder")) {
        if (auto* rectangle = menuHolder->GetComponent<RectTransform>()) {
            rectangle->SetOffsetMax({rectangle->OffsetMax().x, 0.0f});
        }
    }
    isDirty = false;
}

void SpaSalonController::Blink() {
    Invoke(&SpaSalonController::Blink, BlinkStep(GetEngine().Random(), 0.2f, [this](bool shut) { SetEyes(shut); }));
}

void SpaSalonController::OnSetActiveToolController(int index) {
    if (const std::optional<SpaPage> page = SpaPageOf(index)) {
        const SpaPageLayers& layers = Declaration(*page).layers;
        SetLayerColliders(soapTarget, layers.soap);
        SetPimpleColliders(layers.pimples);
        SetHairColliders(layers.hairs);
        SetLayerColliders(tanningSurface, layers.tanAndCircles);
        SetLayerColliders(eyeCircle1, layers.tanAndCircles);
        SetLayerColliders(eyeCircle2, layers.tanAndCircles);
        SetLayerColliders(maskLayer, layers.mask);
        if (*page == SpaPage::Pimples) SetActive(buttonPrevious, true);
    }
    activeContainer = index;
    Log::Error("Set active " + std::to_string(index));
}

void SpaSalonController::OnPreSwapContainers(int index) {
    StopTutorial();
    const std::optional<SpaPage> page = SpaPageOf(index);
    if (page == SpaPage::Colour) {
        if (PaintSurface* tan = ToolBrushes::SurfaceOf(tanningSurface); tan && clearTexture) tan->SetDrawingTexture(*clearTexture);
    } else if (page == SpaPage::Mask) {
        if (auto* cucumber = cucumberHolder ? cucumberHolder->GetComponent<CucumberController>() : nullptr) {
            cucumber->Reset();
        }
        ShowOpenEyes();
        eyesShut = false;
    }
}

void SpaSalonController::OnToolSelection(int toolIndexInContainer) {
    const std::optional<SpaPage> page = SpaPageOf(activeContainer);
    const int tool = toolIndexInContainer;
    Log::Info("ON TOOL SELECTED!" + std::to_string(tool));
    if (page == SpaPage::Washing || page == SpaPage::Pimples || page == SpaPage::Mask) {
        if (!eyesShut) ShowClosedEyes();
    } else if (page == SpaPage::Brows && !IsSpaTool(page, tool, SpaTool::Bandage)) {
        // A blink that has the eyes shut right now leaves them so.
        if (eyesShut) return;
        ShowClosedEyes();
    } else if (page == SpaPage::Colour && !IsSpaTool(page, tool, SpaTool::DarkCircleRemover)) {
        ShowClosedEyes();
    }

    if (IsSpaTool(page, tool, SpaTool::TanningCream)) {
        SetLayerColliders(tanningSurface, true);
        SetLayerColliders(eyeCircle1, false);
        SetLayerColliders(eyeCircle2, false);
        eyesShut = true;
    } else if (IsSpaTool(page, tool, SpaTool::DarkCircleRemover)) {
        SetLayerColliders(tanningSurface, false);
        SetLayerColliders(eyeCircle1, true);
        SetLayerColliders(eyeCircle2, true);
        // Ends a tanning pass that is still open; harmless when it has ended already.
        if (SceneObject* cream = activeTool.Get()) {
            SendMessage(*cream, "OnStartedPainting");
            SendMessage(*cream, "OnDeselected");
        }
    } else if (IsSpaTool(page, tool, SpaTool::Cucumber)) {
        ShowClosedEyes();
        eyesShut = true;
    } else if (page == SpaPage::Washing) {
        ApplyTutorialCue(tutorial.OnToolSelected(tool));
    }
}

void SpaSalonController::OnToolDeselection(int toolIndexInContainer) {
    const std::optional<SpaPage> page = SpaPageOf(activeContainer);
    const int tool = toolIndexInContainer;
    isDirty = true;
    Log::Info("ON TOOL DESELECTED!" + std::to_string(tool));
    if (!eyesShut && !IsSpaTool(page, tool, SpaTool::Cucumber)) ShowOpenEyes();
    if (IsSpaTool(page, tool, SpaTool::TanningCream)) {
        ShowOpenEyes();
        eyesShut = false;
    }
    if (page == SpaPage::Washing) ApplyTutorialCue(tutorial.OnToolDeselected());
}

void SpaSalonController::SteamPimpleObject(const Transform& pimple) {
    if (!dirtTarget) return;
    for (int i = 0; i < pimpleCount; ++i) {
        SceneObject* child = dirtTarget->GetChild(i);
        if (!child || &child->GetTransform() != &pimple) continue;
        const auto spriteIndex = static_cast<std::size_t>(acneIndexes[static_cast<std::size_t>(i)]);
        if (auto* image = child->GetComponent<Image>(); image && spriteIndex < acneSteam.size()) {
            image->sprite = acneSteam[spriteIndex];
        }
        return;
    }
}

void SpaSalonController::StopTutorial() {
    if (!tutorial.isTutorial) return;
    tutorial.isTutorial = false;
    SetActive(tutorialPointer, false);
    Settings::SetInt(tutorialDoneKey, 1);
}

void SpaSalonController::ToggleMenuButtons() {
    MenuManager::ToggleMenuButtons(menuButtons);
    StopTutorial();
}

void SpaSalonController::Restart() {
    SoundManager::Play("button");
    if (!isDirty) return;
    Log::Info("RESTART!");
    DrawPimples();
    if (dirtTarget) {
        for (int i = 0; i < pimpleCount; ++i) SetActive(dirtTarget->GetChild(i), true);
    }
    PrepareLayers();
    OnSetActiveToolController(0);
    if (SceneObject* holder = GetEngine().Find("Canvas/InterfaceHolder/ContainerHolder")) {
        if (auto* holders = holder->GetComponent<ToolsContaintersController>()) holders->Restart();
    }
    if (auto* cucumber = cucumberHolder ? cucumberHolder->GetComponent<CucumberController>() : nullptr) {
        cucumber->Reset();
    }
    ShowOpenEyes();
    if (fuzzyBrow1 && fuzzyBrow2) {
        for (int k = 0; k < fuzzyBrow1->ChildCount(); ++k) {
            SetActive(fuzzyBrow1->GetChild(k), true);
            SetActive(fuzzyBrow2->GetChild(k), true);
        }
    }
    isDirty = false;
}

SpaSalonController* SpaSalonController::OnMainCamera() {
    Camera* camera = Camera::Main();
    return camera ? camera->GetComponent<SpaSalonController>() : nullptr;
}

bool SpaSalonController::AreAllPimplesGone() const {
    if (!dirtTarget) return false;
    for (const SceneObject* pimple : dirtTarget->Children()) {
        if (pimple->IsActiveInHierarchy()) return false;
    }
    return true;
}

bool SpaSalonController::AreAllBrowHairsGone() const {
    if (!fuzzyBrow1 || !fuzzyBrow2) return false;
    for (int k = 0; k < fuzzyBrow1->ChildCount(); ++k) {
        const SceneObject* left = fuzzyBrow1->GetChild(k);
        const SceneObject* right = fuzzyBrow2->GetChild(k);
        if ((left && left->IsActiveInHierarchy()) || (right && right->IsActiveInHierarchy())) return false;
    }
    return true;
}

void SpaSalonController::BlinkHold() {
    canBlink = false;
    ++blinkCounter;
}

void SpaSalonController::BlinkRelease() {
    --blinkCounter;
    if (blinkCounter == 0) canBlink = true;
}

void SpaSalonController::ShowClosedEyes() { SetEyes(true); }

void SpaSalonController::ShowOpenEyes() { SetEyes(false); }

void SpaSalonController::DrawPimples() {
    if (!dirtTarget) return;
    for (int i = 0; i < pimpleCount; ++i) {
        const int index = PimpleDraw::SpriteIndex(GetEngine().Random(), static_cast<int>(acne.size()));
        acneIndexes[static_cast<std::size_t>(i)] = index;
        SceneObject* pimple = dirtTarget->GetChild(i);
        if (!pimple) continue;
        if (auto* image = pimple->GetComponent<Image>(); image && !acne.empty()) {
            image->sprite = acne[static_cast<std::size_t>(index)];
        }
        pimple->GetTransform().Rotate(PimpleDraw::TurnDegrees(GetEngine().Random()));
    }
}

void SpaSalonController::PrepareLayers() {
    if (PaintSurface* soap = ToolBrushes::SurfaceOf(soapTarget); soap && dirtTexture) {
        soap->SetDrawingTexture(*dirtTexture);
        soap->SetMeshRendererShown(false);
        soap->SetFlatImageShown(true);
    }
    if (PaintSurface* tan = ToolBrushes::SurfaceOf(tanningSurface); tan && clearTexture) {
        // A copy of its own, so painting the tan never reaches the shared picture.
        tan->SetDrawingTexture(Texture(*clearTexture));
        tan->SetMeshRendererShown(false);
        tan->SetFlatImageShown(false);
        tan->CreateAreaLock(tanSeed, tanSeed);
    }
    if (PaintSurface* mask = ToolBrushes::SurfaceOf(maskLayer); mask && clearTexture) {
        mask->SetDrawingTexture(*clearTexture);
    }
    for (SceneObject* circle : {eyeCircle1, eyeCircle2}) {
        if (PaintSurface* surface = ToolBrushes::SurfaceOf(circle); surface && eyeCircleTexture) {
            surface->SetDrawingTexture(*eyeCircleTexture);
        }
    }
}

void SpaSalonController::SetLayerColliders(SceneObject* layer, bool enabled) {
    if (!layer) return;
    if (auto* collider = layer->GetComponent<QuadCollider>()) collider->SetEnabled(enabled);
}

void SpaSalonController::SetPimpleColliders(bool enabled) {
    if (!dirtTarget) return;
    for (int i = 0; i < pimpleCount; ++i) {
        SceneObject* pimple = dirtTarget->GetChild(i);
        if (auto* collider = pimple ? pimple->GetComponent<BoxCollider>() : nullptr) collider->SetEnabled(enabled);
    }
}

void SpaSalonController::SetHairColliders(bool enabled) {
    for (SceneObject* brow : {fuzzyBrow1, fuzzyBrow2}) {
        if (!brow) continue;
        for (SceneObject* hair : brow->Children()) {
            if (auto* collider = hair->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
        }
    }
}

void SpaSalonController::ApplyTutorialCue(const SpaTutorial::Cue& cue) {
    if (cue.stop) {
        StopTutorial();
        return;
    }
    if (cue.hidePointer) SetActive(tutorialPointer, false);
    if (!cue.pointerState.empty()) PlayPointer(cue.pointerState);
}

void SpaSalonController::PlayPointer(std::string_view state) {
    if (!tutorialPointer) return;
    tutorialPointer->SetActive(true);
    if (auto* animator = tutorialPointer->GetComponent<Animator>()) animator->Play(std::string(state));
}

void SpaSalonController::SetEyes(bool showClosed) {
    SetActive(eyeOpenLeft, !showClosed);
    SetActive(eyeOpenRight, !showClosed);
    SetActive(eyeClosedLeft, showClosed);
    SetActive(eyeClosedRight, showClosed);
}

}  // namespace pelmora
