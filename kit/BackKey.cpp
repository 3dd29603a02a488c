#include "kit/BackKey.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "kit/Menu.h"
#include "kit/MenuController.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "kit/Salon.h"
#include "kit/ShowUrl.h"
#include "rules/SalonLine.h"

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

void BackKey::ActOnScene(MenuManager& manager) {
    Engine& engine = manager.GetEngine();
    const SalonScene* scene = salonLine::Find(engine.ActiveSceneName());
    if (scene == nullptr) return;
    switch (scene->backKey) {
        case BackKeyAction::QuitGame:
            // A parent rereading the agreement goes back to the home screen, not out of the game.
            if (auto* agreement = FindController<ShowUrl>(engine, "ShowUrl"); agreement && agreement->HideReopenedPanel()) {
                return;
            }
            if (manager.canExit) engine.RequestQuit();
            return;
        case BackKeyAction::MenuHome:
            if (auto* controller = manager.GetSceneObject().GetComponent<MenuController>()) controller->LoadHome();
            return;
        case BackKeyAction::PreviousScene:
            if (Salon* salon = Salon::Of(engine); salon != nullptr && salon->PutAwayShownPanel()) return;
            PreloadScript::LoadThroughLoadingScene(engine, std::string(scene->previous));
            return;
        case BackKeyAction::Home:
            PreloadScript::LoadThroughLoadingScene(engine, std::string(sceneNames::home));
            return;
    }
}

}  // namespace pelmora
