#include "scenes/common/SceneCanvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/common/PanelAnimations.h"
#include "scenes/common/PopUp.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "kit/MenuManager.h"

namespace pelmora {
namespace {

SceneObject& BuildMessagePopUp(SceneObject& popUps, MenuManager& manager) {
    // The blank title is not empty, so the ribbon and its label are built and the title's path
    // exists for a text set later.
    PopUpParts parts = BuildPopUpFrame(popUps, {.name = "PopUpMessage", .size = {840.0f, 680.0f}, .title = " "});
    SceneObject& textBackground =
        AddImage(parts.content, "TextBG", {.anchorMin = {0.0f, 0.4f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}},
                 UiSprite(UiSheets::frames, "text_background"))
            .GetSceneObject();
    AddText(textBackground, "TextMessage", PaddedRect(textPanelPadding),
            "", 52);
    SceneObject& popUp = parts.popUp;
    AddButton(parts.content, {.name = "OkButton",
                              .sprite = "ok",
                              .anchor = {0.5f, 0.0f},
                              .position = {0.0f, 80.0f},
                              .onClick = [&manager, &popUp] { manager.ClosePopUpMenu(popUp); }});
    return popUp;
}

SceneObject& BuildLoadingMenu(SceneObject& canvas) {
    SceneObject& loadingMenu =
        AddImage(canvas, "LoadingMenu", FullRect(), UiSprite(UiSheets::dimmer)).GetSceneObject();
    SceneObject& holder = RectTransform::Create(loadingMenu, "AnimationHolder", FullRect()).GetSceneObject();
    AddLoadingIndicator(holder, 0.8f, {1.0f, 1.0f, 1.0f, 1.0f});
    // Only the holder fades and grows; the dimmer is its parent and covers the screen at once.
    AddArrivingAnimation(holder);
    loadingMenu.SetActive(false);
    return loadingMenu;
}

}  // namespace

SceneObject& SceneCanvas::AddContent(std::string name) const {
    SceneObject& content = RectTransform::Create(canvas, std::move(name), FullRect()).GetSceneObject();
    // A new child comes last, so it is moved to the pop-ups' place, which pushes them up by one.
    // With PopUps at 0 and LoadingMenu at 1, the first content goes from 2 to 0; the next one goes
    // to 1, after the first.
    content.SetSiblingIndex(popUps.SiblingIndex());
    return content;
}

SceneCanvas BuildSceneCanvas(Scene& scene, SceneCanvasOptions options) {
    SceneObject& root = Canvas::Create(scene, "Canvas").GetSceneObject();
    auto& manager = root.AddComponent<MenuManager>();
    manager.canExit = options.canExit;
    SceneObject& popUps = RectTransform::Create(root, "PopUps", FullRect()).GetSceneObject();
    SceneObject& popUpMessage = BuildMessagePopUp(popUps, manager);
    // BuildPopUpFrame does not list what it builds, so the message pop-up is entered here;
    // otherwise it would not be hidden at the start.
    manager.disabledObjects.push_back(&popUpMessage);
    SceneObject& loadingMenu = BuildLoadingMenu(root);
    return SceneCanvas{.canvas = root,
                       .menuManager = manager,
                       .popUps = popUps,
                       .popUpMessage = popUpMessage,
                       .loadingMenu = loadingMenu};
}

Camera& AddMainCamera(Scene& scene, Color background) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

}  // namespace pelmora
