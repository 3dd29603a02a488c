#include "scenes/home/HomeScreen.h"

#include "kit/AgreementPanel.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "scenes/common/MenuPanel.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/LocalizedImage.h"
#include "engine/ui/UiKit.h"
#include "kit/MenuController.h"
#include "scenes/common/SharedImages.h"

namespace pelmora {

void BuildHomeScreen(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    SceneCanvas canvas = BuildSceneCanvas(scene, {.canExit = true});
    auto& controller = canvas.canvas.AddComponent<MenuController>();

    SceneObject& holder = canvas.AddContent("HomeHolder");
    AddImage(holder, "Backdrop", FullRect(), std::nullopt, {1.0f, 0.86f, 0.91f, 1.0f});
    Image& title = AddImage(holder, "Title", CentredRect({1000.0f, 420.0f}, {0.0f, 480.0f}), UiSprite(UiSheets::logo));
    title.preserveAspect = true;
    Localize(title, "logo.image");
    AddImage(holder, "GirlPortrait", CentredRect({620.0f, 620.0f}, {0.0f, -80.0f}), UiSprite(SharedImages::FacePortrait(0)))
        .preserveAspect = true;
    AddButton(holder, {.name = "PlayButton",
                       .sprite = "play",
                       .anchor = {0.5f, 0.0f},
                       .position = {0.0f, 300.0f},
                       .size = {300.0f, 300.0f},
                       .onClick = [&controller] { controller.LoadSelectMenu(); }});

    // Along the top edge, where the entries leave the logo below them free.
    MenuPanel menu = AddMenuPanel(holder, {.direction = {-1.0f, 0.0f},
                                           .onToggle = [&controller](SceneObject& panel) {
                                               controller.ToogleMenuButtonIcon();
                                               panel.SetActive(controller.menuOpen);
                                           }});
    AddSettingsEntries(menu);
    SceneObject& menuButton = menu.button;
    controller.menuButton = &menuButton;
    // Last, so the panel lies above the whole home screen.
    BuildAgreementPanel(canvas.canvas);
}

SceneImageSet HomeScreenImages() {
    return {.atStart = SharedImages::WithCanvas({SharedImages::Logo(), SharedImages::FacePortrait(0)})};
}

}  // namespace pelmora
