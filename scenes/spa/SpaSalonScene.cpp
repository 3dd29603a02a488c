#include "scenes/spa/SpaSalonImages.h"
#include "scenes/spa/SpaSalonScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LocalizedText.h"
#include "scenes/common/MenuPanel.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/QuestionPopUp.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "scenes/spa/SpaAnimations.h"
#include "scenes/spa/SpaArtLayout.h"
#include "scenes/spa/FinishedFace.h"
#include "scenes/spa/SpaFace.h"
#include "scenes/spa/SpaToolStrip.h"
#include "rules/GlobalVariables.h"
#include "kit/MenuController.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/ToolsContaintersController.h"
#include "rules/SalonLine.h"

namespace pelmora {
namespace {

constexpr Color backdropColor{0.99f, 0.88f, 0.92f, 1.0f};

// The top band: the menu toggle, and the panel it opens with restart, home and sound.
SceneObject& BuildMenu(SceneObject& interface, SpaSalonController& spa, MenuController& menus) {
    // Starts below the native ad strip; the controller moves its top edge up at scene start.
    SceneObject& holder = RectTransform::Create(interface, "MenuHolder",
                                                {.anchorMin = {0.0f, 1.0f},
                                                 .anchorMax = {1.0f, 1.0f},
                                                 .pivot = {0.5f, 1.0f},
                                                 .anchoredPosition = {0.0f, -120.0f},
                                                 .sizeDelta = {0.0f, 260.0f}})
                              .GetSceneObject();
    // The callbacks hold references to the controllers, not copies, so both components must live
    // as long as the buttons do.
    MenuPanel menu = AddMenuPanel(holder, {.position = {-110.0f, -110.0f},
                                           .buttonSize = 150.0f,
                                           .onToggle = [&spa](SceneObject&) { spa.ToggleMenuButtons(); }});
    AddMenuEntry(menu, {.name = "RestartButton", .sprite = "restart", .onClick = [&spa] { spa.Restart(); }});
    AddMenuEntry(menu, {.name = "HomeButton", .sprite = "home", .onClick = [&menus] { menus.LoadHome(); }});
    AddSettingsEntries(menu);
    // The caller gets the panel that opens and closes, not the holder, which also contains the
    // toggle and has to stay visible.
    return menu.panel;
}

}  // namespace

void BuildSpaSalon(Scene& scene) {
    AddPersistentObjects(scene);
    Camera& camera = AddMainCamera(scene, backdropColor);
    auto& spa = camera.GetSceneObject().AddComponent<SpaSalonController>();
    SceneCanvas canvas = BuildSceneCanvas(scene);
    auto& menus = canvas.canvas.AddComponent<MenuController>();
    const int skin = GlobalVariables::Instance ? GlobalVariables::Instance->skin : 0;
    const SpaArtLayout layout = SpaArtLayout::Load();

    // The face has a canvas of its own, drawn below the main one but later in the hierarchy, so
    // its painting surfaces update after the tools and paint where a tool's tip is this frame.
    Canvas& faceCanvas = Canvas::Create(scene, "FaceCanvas");
    faceCanvas.sortingOrder = -1;
    SceneObject& faceContent = RectTransform::Create(faceCanvas.GetSceneObject(), "Face", FullRect()).GetSceneObject();
    AddImage(faceContent, "Backdrop", FullRect(), std::nullopt, backdropColor).raycastTarget = false;
    const SpaFace face = BuildSpaFace(faceContent, skin, layout);

    SceneObject& interface = canvas.AddContent("InterfaceHolder");
    SceneObject& leaveDialog = AddQuestionPopUp(canvas, {.name = "PopUpLeaveSpa",
                                                          .titleKey = "spa.leave.title",
                                                          .questionKey = "spa.leave.question",
                                                          .yesScene = std::string(salonLine::spa.previous),
                                                          .size = {840.0f, 640.0f}});
    const SpaToolStrip strip = BuildSpaToolStrip(interface, face, layout, leaveDialog);
    SceneObject& menuButtons = BuildMenu(interface, spa, menus);

    spa.soapTarget = face.soapTarget;
    spa.dirtTarget = face.dirtTarget;
    spa.fuzzyBrow1 = face.fuzzyBrow1;
    spa.fuzzyBrow2 = face.fuzzyBrow2;
    spa.eyeCircle1 = face.eyeCircle1;
    spa.eyeCircle2 = face.eyeCircle2;
    spa.tanningSurface = face.tanningSurface;
    spa.maskLayer = face.maskLayer;
    spa.cucumberHolder = strip.cucumberTool;
    spa.dirtTexture = Resources::LoadTexture(SpaImages::dirt);
    spa.clearTexture = Resources::LoadTexture(SpaImages::clear);
    spa.eyeCircleTexture = Resources::LoadTexture(SpaImages::darkCircle);
    spa.acne = Resources::LoadAllSprites(SpaImages::acne);
    spa.acneSteam = Resources::LoadAllSprites(SpaImages::acneSteam);
    spa.eyeOpenLeft = face.eyeOpenLeft;
    spa.eyeOpenRight = face.eyeOpenRight;
    spa.eyeClosedLeft = face.eyeClosedLeft;
    spa.eyeClosedRight = face.eyeClosedRight;
    spa.buttonPrevious = strip.buttonPrevious;
    spa.menuButtons = &menuButtons;
    spa.tutorialPointer = strip.tutorialPointer;
    strip.holders->spaController = &spa.GetSceneObject();

    // Every visit starts from her untreated face; going on to the face paint keeps what she did.
    if (GlobalVariables* state = GlobalVariables::Instance) state->spaFace.clear();
    spa.keepFinishedFace = [face] {
        GlobalVariables* state = GlobalVariables::Instance;
        if (!state) return;
        const Texture picture = FinishedFace::Compose(
            *face.holder, {face.tanningSurface, face.eyeCircle1, face.eyeCircle2, face.soapTarget, face.dirtTarget,
                           face.browZone1, face.browZone2, face.bandagePatch, face.maskLayer});
        state->spaFace.assign(picture.Pixels().begin(), picture.Pixels().end());
    };
}

}  // namespace pelmora
