#include "kit/BackKey.h"

#include <string>

#include "kit/ShowUrl.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "engine/input/Input.h"
#include "kit/Menu.h"
#include "kit/MenuController.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "salons/spa/SpaSalonController.h"

namespace pelmora {
namespace {

template <class Controller>
Controller* FindController(const Engine& engine, const char* objectName) {
    SceneObject* holder = engine.Find(objectName);
    return holder != nullptr ? holder->GetComponent<Controller>() : nullptr;
}

}  // namespace

void BackKey::Update(MenuManager& manager) {
    if (Input::BackKeyUp()) Press(manager);
}

void BackKey::Press(MenuManager& manager) {
    if (CloseOpenPopUps(manager)) return;
    ActOnScene(manager);
}

bool BackKey::CloseOpenPopUps(MenuManager& manager) {
    bool closedAny = false;
    for (std::size_t index = manager.disabledObjects.size(); index-- > 0;) {
        SceneObject* popUp = manager.disabledObjects[index];
        const Menu* menu = popUp != nullptr ? popUp->GetComponent<Menu>() : nullptr;
        if (menu == nullptr || !menu->IsOpen()) continue;
        manager.ClosePopUpMenu(*popUp);
        closedAny = true;
    }
    return closedAny;
}

bool BackKey::HidesShownPanel(SceneObject* panel) {
    if (panel == nullptr || !panel->IsActiveInHierarchy()) return false;
    panel->SetActive(false);
    return true;
}

template <class Controller>
void BackKey::StepBackInItemSalon(Controller* salon, Engine& engine, const char* previousScene) {
    if (salon != nullptr) {
        if (salon->itemsListHolder != nullptr && salon->itemsListHolder->IsActiveInHierarchy()) {
            salon->CloseItemHolder();
            return;
        }
        if (HidesShownPanel(salon->menuButtons)) return;
    }
    PreloadScript::LoadThroughLoadingScene(engine, previousScene);
}

void BackKey::ActOnScene(MenuManager& manager) {
    Engine& engine = manager.GetEngine();
    const std::string& scene = engine.ActiveSceneName();
    if (scene == "HomeScreen") {
        // A parent rereading the agreement goes back to the home screen, not out of the game.
        if (auto* agreement = FindController<ShowUrl>(engine, "ShowUrl"); agreement && agreement->HideReopenedPanel()) return;
        if (manager.canExit) engine.RequestQuit();
    } else if (scene == "SelectMenu") {
        if (auto* controller = manager.GetSceneObject().GetComponent<MenuController>()) controller->LoadHome();
    } else if (scene == "SpaSalon") {
        SpaSalonController* spa = SpaSalonController::OnMainCamera();
        if (spa != nullptr && HidesShownPanel(spa->menuButtons)) return;
        PreloadScript::LoadThroughLoadingScene(engine, "SelectMenu");
    } else if (scene == "FacePaintSalon") {
        StepBackInItemSalon(FindController<FacePaintSalonController>(engine, FacePaintSalonController::objectName), engine,
                            "SpaSalon");
    } else if (scene == "DressUp") {
        StepBackInItemSalon(FindController<DressUpSalonConroller>(engine, "DressUpSalonController"), engine, "FacePaintSalon");
    } else if (scene == "FinalScreen") {
        PreloadScript::LoadThroughLoadingScene(engine, "HomeScreen");
    }
}

}  // namespace pelmora
