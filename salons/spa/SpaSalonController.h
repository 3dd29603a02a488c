#pragma once
// The spa salon's referee, on the main camera's object where every tool looks it up: it
// prepares the face layers when the scene starts, decides which layers the tools of the page
// shown can hit, shuts and opens the girl's eyes as tools are taken and put down, lets her
// blink, runs the first-visit tutorial and puts the face back on Restart.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "kit/Blinking.h"
#include "kit/ToolSalon.h"
#include "salons/spa/SpaTutorial.h"

namespace pelmora {

class SpaSalonController : public ToolSalon, public Blinking {
public:
    static constexpr int pimpleCount = 10;
    static constexpr const char* tutorialDoneKey = "TutorialDone";

    SceneObject* soapTarget = nullptr;
    SceneObject* dirtTarget = nullptr;
    SceneObject* fuzzyBrow1 = nullptr;
    SceneObject* fuzzyBrow2 = nullptr;
    SceneObject* eyeCircle1 = nullptr;
    SceneObject* eyeCircle2 = nullptr;
    SceneObject* tanningSurface = nullptr;
    // The clay mask's layer; cleared with the others at scene start and restart.
    SceneObject* maskLayer = nullptr;
    // Keeps what the spa did to her face for the salons after it; the scene sets it.
    std::function<void()> keepFinishedFace;
    SceneObject* cucumberHolder = nullptr;
    std::shared_ptr<Texture> dirtTexture;
    std::shared_ptr<Texture> clearTexture;
    std::shared_ptr<Texture> eyeCircleTexture;
    std::vector<Sprite> acne;
    std::vector<Sprite> acneSteam;
    std::array<int, pimpleCount> acneIndexes{};
    int activeContainer = 0;
    SceneObject* eyeOpenLeft = nullptr;
    SceneObject* eyeOpenRight = nullptr;
    SceneObject* eyeClosedLeft = nullptr;
    SceneObject* eyeClosedRight = nullptr;
    SceneObject* buttonPrevious = nullptr;
    SceneObject* menuButtons = nullptr;
    SceneObject* tutorialPointer = nullptr;
    // isTutorial and tutorialStep.
    SpaTutorial tutorial;
    // Tools holding the eyes now.
    int blinkCounter = 0;
    // The tanning cream while armed; empty once its object is gone.
    ObjectHandle<SceneObject> activeTool;
    bool isDirty = false;

    void Start() override;

    void Blink();
    void OnSetActiveToolController(int index);
    void OnPreSwapContainers(int index);
    void OnToolSelection(int toolIndexInContainer);
    void OnToolDeselection(int toolIndexInContainer);
    void SteamPimpleObject(const Transform& pimple);
    void StopTutorial();
    void ToggleMenuButtons();
    void Restart();

    // The controller on the main camera's object, where the tools look for it; nullptr in other salons.
    static SpaSalonController* OnMainCamera();

    bool AreAllPimplesGone() const;
    // Every hair of both brows plucked.
    bool AreAllBrowHairsGone() const;

    // A tool taken up holds the blinking; the last one put down lets it go again.
    void BlinkHold();
    void BlinkRelease();

    bool PutAwayShownPanel() override { return HideIfShown(menuButtons); }
    void OnToolPickedUp(int index) override { OnToolSelection(index); }
    void OnToolPutDown(int index) override { OnToolDeselection(index); }
    void OnBrushHeld() override { BlinkHold(); }
    void OnBrushReleased() override { BlinkRelease(); }
    std::string_view BrushReleaseSound() const override { return "natural"; }
    void ShowClosedEyes();
    void ShowOpenEyes();

    PELMORA_MESSAGES(SpaSalonController, ToolSalon,
                     {"Blink", &SpaSalonController::Blink},
                     {"OnSetActiveToolController", &SpaSalonController::OnSetActiveToolController},
                     {"OnPreSwapContainers", &SpaSalonController::OnPreSwapContainers},
                     {"OnToolSelection", &SpaSalonController::OnToolSelection},
                     {"OnToolDeselection", &SpaSalonController::OnToolDeselection},
                     {"StopTutorial", &SpaSalonController::StopTutorial},
                     {"ToggleMenuButtons", &SpaSalonController::ToggleMenuButtons},
                     {"Restart", &SpaSalonController::Restart})

private:
    void DrawPimples();
    void PrepareLayers();
    void SetLayerColliders(SceneObject* layer, bool enabled);
    void SetPimpleColliders(bool enabled);
    void SetHairColliders(bool enabled);
    void ApplyTutorialCue(const SpaTutorial::Cue& cue);
    void PlayPointer(std::string_view state);
    void SetEyes(bool showClosed);
};

}  // namespace pelmora
