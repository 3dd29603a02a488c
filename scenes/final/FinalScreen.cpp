#include "scenes/final/FinalScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "kit/MenuController.h"
#include "kit/MenuManager.h"
#include "rules/SalonLine.h"
#include "salons/final/DialogBackPressResult.h"
#include "salons/final/DialogSavePictureManager.h"
#include "salons/final/FinalScreenController.h"
#include "scenes/common/GirlFigure.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/PopUp.h"
#include "scenes/common/SceneCanvas.h"
#include "scenes/common/SharedImages.h"

namespace pelmora {
namespace {

// The salon the final screen's back control returns to: its step before, in the salon line.
int PreviousSalon() { return salonLine::OfferedIndexOf(salonLine::finalScreen.previous).value_or(-1); }
constexpr float bannerHeight = 160.0f;

// Small enough that the controls in the corners leave her whole.
constexpr float girlScale = 0.82f;

// Her eyes close briefly every few seconds; StopBlink and PlayBlink switch this animator.
void AddBlinking(SceneObject& figure) {
    const std::vector<Keyframe<Vector3>> keys{{0.0f, {1.0f, 1.0f, 1.0f}},
                                              {3.2f, {1.0f, 1.0f, 1.0f}},
                                              {3.28f, {1.0f, 0.1f, 1.0f}},
                                              {3.4f, {1.0f, 1.0f, 1.0f}}};
    AnimationClip blink("Blink", ClipWrap::Loop);
    blink.Scale("eyeLeft", keys).Scale("eyeRight", keys);
    figure.AddComponent<Animator>().AddState("Blink", std::move(blink));
}

void AddControls(const SceneCanvas& canvas, FinalScreenController& controller, MenuController& menus) {
    SceneObject& holder = canvas.AddContent("MenuHolder");
    AddButton(holder, {.name = "BackgroundButton",
                       .sprite = "background_arrow",
                       .anchor = {1.0f, 1.0f},
                       .position = {-120.0f, -120.0f},
                       .onClick = [&controller] { controller.CircleBackgrounds(); }});
    AddButton(holder, {.name = "HomeButton",
                       .sprite = "home",
                       .anchor = {0.0f, 1.0f},
                       .position = {120.0f, -120.0f},
                       .onClick = [&menus] { menus.LoadHome(); }});
    AddButton(holder, {.name = "BackToSalonButton",
                       .sprite = "previous",
                       .anchor = {0.0f, 0.0f},
                       .position = {120.0f, bannerHeight + 140.0f},
                       .onClick = [&menus] { menus.LoaddSalonFromFinal(PreviousSalon()); }});
    AddButton(holder, {.name = "CameraButton",
                       .sprite = "camera",
                       .anchor = {1.0f, 0.0f},
                       .position = {-120.0f, bannerHeight + 140.0f},
                       .size = {200.0f, 200.0f},
                       .onClick = [&controller] { controller.Screenshot(); }});
}

void AddBanner(const SceneCanvas& canvas) {
    SceneObject& banner = AddImage(canvas.canvas, "VorniqueBanner",
                                   {.anchorMin = {0.0f, 0.0f},
                                    .anchorMax = {1.0f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .sizeDelta = {0.0f, bannerHeight}},
                                   UiSprite(UiSheets::frames, "banner_strip"))
                              .GetSceneObject();
    banner.SetSiblingIndex(canvas.popUps.SiblingIndex());
    // Our own strip where a native ad would sit; the game shows no real ads.
    Localize(AddText(banner, "BannerText", FullRect(), "", 44), "preview.title");
}

// The dialog's buttons answer through DialogBackPressResult, as any control outside the dialog
// object would; cancelling also closes the pop-up, saving leaves that to the picture sequence.
// After a refused permission the dialog stays up, still awaiting an answer, with no sequence
// waiting for it: saving then starts one, which takes the shown picture and asks for the
// permission again. A dialog that is only closing awaits nothing, so saving there starts nothing.
void AddSaveDialog(Scene& scene, const SceneCanvas& canvas, FinalScreenController& controller) {
    PopUpParts parts = AddPopUp(canvas, {.name = "PopUpDialogSavePicture",
                                         .size = {940.0f, 1500.0f},
                                         .titleKey = FinalScreenController::savePrompt});
    // Below the message pop-up: the outcome of a save shows while the dialog is still closing.
    parts.popUp.SetAsFirstSibling();
    // The question is longer than the usual pop-up titles; it keeps to one line on the ribbon.
    SceneObject* titleObject = parts.body.Find("HeaderHolder/TextHeader");
    if (Text* title = titleObject ? titleObject->GetComponent<Text>() : nullptr) title->fontSize = 46;
    SceneObject& pictureFrame = AddImage(parts.content, "TextBG",
                                         {.anchorMin = {0.5f, 1.0f},
                                          .anchorMax = {0.5f, 1.0f},
                                          .pivot = {0.5f, 1.0f},
                                          .sizeDelta = {620.0f, 1040.0f}},
                                         UiSprite(UiSheets::frames, "text_background"))
                                    .GetSceneObject();
    RectTransform::Create(pictureFrame, "RawImage", CentredRect({540.0f, 960.0f})).GetSceneObject().AddComponent<RawImage>();
    auto& dialog = scene.CreateObject("SavePictureDialog").AddComponent<DialogSavePictureManager>();

    auto& answers = parts.popUp.AddComponent<DialogBackPressResult>();
    SceneObject& popUp = parts.popUp;
    MenuManager& manager = canvas.menuManager;
    AddButton(parts.content, {.name = "SaveButton",
                              .sprite = "yes",
                              .anchor = {0.5f, 0.0f},
                              .position = {-160.0f, 90.0f},
                              .onClick = [&answers, &controller, &dialog] {
                                  if (!controller.doingWork && dialog.dialogState) controller.Screenshot();
                                  answers.SetResult(true);
                                  answers.SetState(false);
                              }});
    AddButton(parts.content, {.name = "CancelButton",
                              .sprite = "no",
                              .anchor = {0.5f, 0.0f},
                              .position = {160.0f, 90.0f},
                              .onClick = [&answers, &manager, &popUp] {
                                  answers.SetResult(false);
                                  answers.SetState(false);
                                  manager.ClosePopUpMenu(popUp);
                              }});
}

}  // namespace

const std::vector<std::string>& FinalScreenBackgrounds() {
    static const std::vector<std::string> backgrounds{"garden", "beach", "castle", "night_sky", "candy_land", "stage"};
    return backgrounds;
}

void BuildFinalScreen(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    SceneCanvas canvas = BuildSceneCanvas(scene);
    auto& menus = canvas.canvas.AddComponent<MenuController>();

    auto& controller = scene.CreateObject("FinalScreenController").AddComponent<FinalScreenController>();
    controller.backgrounds = FinalScreenBackgrounds();
    controller.background = &AddImage(canvas.AddContent("Background"), "BackgroundImage", FullRect(), std::nullopt).GetSceneObject();

    SceneObject& girlModel = canvas.AddContent("GirlModel");
    controller.girlModel = &girlModel;
    GirlFigure girl = BuildGirlFigure(girlModel);
    girl.figure.GetTransform().SetLocalScale({girlScale, girlScale, 1.0f});
    girl.figure.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 60.0f});
    AddBlinking(girl.figure);

    AddControls(canvas, controller, menus);
    AddBanner(canvas);
    AddSaveDialog(scene, canvas, controller);
}

SceneImageSet FinalScreenImages() {
    const std::vector<std::string>& backgrounds = FinalScreenBackgrounds();
    SceneImageSet images{.atStart = SharedImages::WithCanvas(SharedImages::FigureImages()), .later = SharedImages::WithRewards({})};
    for (std::size_t index = 0; index < backgrounds.size(); ++index) {
        // The first shows at once; the others when the background button is tapped.
        (index == 0 ? images.atStart : images.later).push_back(FinalScreenController::backgroundsFolder + backgrounds[index]);
    }
    return images;
}

}  // namespace pelmora
