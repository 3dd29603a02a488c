#include "kit/MenuManager.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "kit/BackKey.h"
#include "kit/Menu.h"
#include "kit/NativeAdRemoval.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

constexpr const char* messagePopUpPath = "PopUps/PopUpMessage";
constexpr const char* messageTitlePath = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
constexpr const char* messageTextPath = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

void ReportLoadFailure(const std::string& reason) { Log::Warning("Can't load scene: " + reason); }

}  // namespace

void MenuManager::Start() {
    for (SceneObject* popUp : disabledObjects) {
        if (popUp != nullptr) popUp->SetActive(false);
    }
}

void MenuManager::Update() {
    // The back key's handling runs here, before the debug key.
    BackKey::Update(*this);

    if (Input::GetKeyDown("b")) {
        ShowPopUpMessage(StringTable::Get("video.unavailable.title"), StringTable::Get("video.unavailable.message"));
    }
}

void MenuManager::ShowMenu(SceneObject& menu) {
    if (currentMenu != nullptr) {
        currentMenu->SetIsOpen(false);
        currentMenu->GetSceneObject().SetActive(false);
    }
    currentMenu = menu.GetComponent<Menu>();
    menu.SetActive(true);
    if (currentMenu != nullptr) currentMenu->SetIsOpen(true);
}

void MenuManager::ToggleMenuButtons(SceneObject* menuButtons) {
    SoundManager::Play("button");
    if (menuButtons) menuButtons->SetActive(!menuButtons->IsActiveInHierarchy());
}

void MenuManager::CloseMenu(SceneObject* menu) {
    if (menu == nullptr) return;
    if (auto* panel = menu->GetComponent<Menu>()) panel->SetIsOpen(false);
    menu->SetActive(false);
}

void MenuManager::ShowPopUpMenu(SceneObject& menu) {
    PlayButtonClick();
    menu.SetActive(true);
    currentPopUpMenu = menu.GetComponent<Menu>();
    if (currentPopUpMenu != nullptr) currentPopUpMenu->SetIsOpen(true);
}

void MenuManager::ClosePopUpMenu(SceneObject& menu) { StartSequence(HidePopUp(menu)); }

Sequence MenuManager::HidePopUp(SceneObject& popUp) {
    SoundManager::Play("close");
    Menu* panel = popUp.GetComponent<Menu>();
    if (panel != nullptr) panel->SetIsOpen(false);
    co_await WaitSeconds(popUpCloseSeconds);
    // Shown again during the wait: the newer show wins, or the pop-up would vanish while open.
    if (panel == nullptr || !panel->IsOpen()) popUp.SetActive(false);
}

void MenuManager::EnableObject(SceneObject* object) {
    if (object != nullptr && !object->ActiveSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(SceneObject* object) {
    Log::Info("Disable Object");
    if (object != nullptr && object->ActiveSelf()) object->SetActive(false);
}

void MenuManager::PlayButtonClick() { SoundManager::Play("button"); }

void MenuManager::ShowMessage(const std::string& message) { Log::Info(message); }

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& message) {
    SetMessageText(messageTitlePath, title);
    SetMessageText(messageTextPath, message);
    ShowMessagePopUp();
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& title) { SetMessageText(messageTitlePath, title); }

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& message) {
    SetMessageText(messageTextPath, message);
    ShowMessagePopUp();
}

// The dialog family is the message family under a second name.
void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& message) {
    ShowPopUpMessage(title, message);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& title) { ShowPopUpMessageTitleText(title); }

void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& message) {
    ShowPopUpMessageCustomMessageText(message);
}

void MenuManager::SetMessageText(const char* path, const std::string& text) {
    SceneObject* holder = GetSceneObject().Find(path);
    Text* label = holder != nullptr ? holder->GetComponent<Text>() : nullptr;
    if (label == nullptr) {
        Log::Error(std::string("MenuManager: no text at ") + path + "; message not set");
        return;
    }
    label->text = text;
}

void MenuManager::ShowMessagePopUp() {
    if (SceneObject* popUp = GetSceneObject().Find(messagePopUpPath)) {
        ShowPopUpMenu(*popUp);
    } else {
        Log::Error(std::string("MenuManager: no message pop-up at ") + messagePopUpPath);
    }
}

bool MenuManager::IsLoadableName(const std::string& levelName) const {
    if (levelName.empty()) {
        ReportLoadFailure("Level name to set");
        return false;
    }
    if (!GetEngine().Registry().Contains(levelName)) {
        ReportLoadFailure("no scene named \"" + levelName + "\"");
        return false;
    }
    return true;
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (!IsLoadableName(levelName)) return;
    try {
        GetEngine().LoadScene(levelName);
    } catch (const std::exception& error) {
        ReportLoadFailure(error.what());
    }
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (!IsLoadableName(levelName)) return;
    try {
        GetEngine().LoadSceneAsync(levelName);
    } catch (const std::exception& error) {
        ReportLoadFailure(error.what());
    }
}

void MenuManager::StartLoading() {
    SceneObject* loadingMenu = GetSceneObject().FindChild("LoadingMenu");
    if (loadingMenu == nullptr) {
        Log::Error("MenuManager: no LoadingMenu below " + GetSceneObject().Path());
        return;
    }
    loadingMenu->SetActive(true);
    SceneObject* holder = loadingMenu->FindChild("AnimationHolder");
    if (auto* animator = holder != nullptr ? holder->GetComponent<Animator>() : nullptr) animator->Play("Arriving");
}

void MenuManager::RemoveNativeAds() { pelmora::RemoveNativeAds(GetEngine()); }

}  // namespace pelmora
