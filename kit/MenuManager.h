#pragma once
// The scene's pop-up and panel keeper, on the root object "Canvas": shows and hides menus and
// pop-ups, fills and shows the shared message pop-up, loads scenes for controls, and reacts to
// the debug key B. Every pop-up of the scene is listed in disabledObjects and starts hidden.
//
// Paths below the manager's object that the operations expect:
//   PopUps/PopUpMessage (+ .../AnimationHolder/Body/HeaderHolder/TextHeader and
//   .../AnimationHolder/Body/ContentHolder/TextBG/TextMessage), LoadingMenu/AnimationHolder.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace pelmora {

class Menu;

class MenuManager : public Component {
public:
    static constexpr float popUpCloseSeconds = 1.2f;

    Menu* currentMenu = nullptr;
    Menu* currentPopUpMenu = nullptr;
    std::vector<SceneObject*> disabledObjects;
    bool canExit = false;

    void Start() override;
    void Update() override;

    // The salons' menu control: plays "button", then shows the menu panel when it is not shown
    // in the scene and hides it when it is.
    static void ToggleMenuButtons(SceneObject* menuButtons);

    void ShowMenu(SceneObject& menu);
    void CloseMenu(SceneObject* menu);
    void ShowPopUpMenu(SceneObject& menu);
    // Plays "close" and the closing animation; the pop-up stays active for popUpCloseSeconds.
    void ClosePopUpMenu(SceneObject& menu);
    void EnableObject(SceneObject* object);
    void DisableObject(SceneObject* object);
    void PlayButtonClick();
    // Logged only; nothing is shown.
    void ShowMessage(const std::string& message);

    void ShowPopUpMessage(const std::string& title, const std::string& message);
    void ShowPopUpMessageTitleText(const std::string& title);
    void ShowPopUpMessageCustomMessageText(const std::string& message);
    void ShowPopUpDialog(const std::string& title, const std::string& message);
    void ShowPopUpDialogTitleText(const std::string& title);
    void ShowPopUpDialogCustomMessageText(const std::string& message);

    // Controls may be bound to these; there are no interstitials to show.
    void ShowCMSInterstitial() {}
    void ShowInterstitialOnButtonClick() {}
    void ShowInterstitialOnLoadPreviousSalon() {}

    // Re-lays the salon screens when the native ad area goes away.
    void RemoveNativeAds();

    // Direct loads, replacing the current scene; failures are logged, never thrown.
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    // Shows the loading panel with its "Arriving" animation.
    void StartLoading();

    PELMORA_MESSAGES(MenuManager, Component,
                     {"PlayButtonClick", &MenuManager::PlayButtonClick},
                     {"ShowMessage", &MenuManager::ShowMessage},
                     {"ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText},
                     {"ShowPopUpMessageCustomMessageText", &MenuManager::ShowPopUpMessageCustomMessageText},
                     {"ShowPopUpDialogTitleText", &MenuManager::ShowPopUpDialogTitleText},
                     {"ShowPopUpDialogCustomMessageText", &MenuManager::ShowPopUpDialogCustomMessageText},
                     {"ShowCMSInterstitial", &MenuManager::ShowCMSInterstitial},
                     {"ShowInterstitialOnButtonClick", &MenuManager::ShowInterstitialOnButtonClick},
                     {"ShowInterstitialOnLoadPreviousSalon", &MenuManager::ShowInterstitialOnLoadPreviousSalon},
                     {"LoadScene", &MenuManager::LoadScene},
                     {"LoadSceneAsync", &MenuManager::LoadSceneAsync},
                     {"StartLoading", &MenuManager::StartLoading},
                     {"RemoveNativeAds", &MenuManager::RemoveNativeAds})

private:
    Sequence HidePopUp(SceneObject& popUp);
    void SetMessageText(const char* path, const std::string& text);
    void ShowMessagePopUp();
    bool IsLoadableName(const std::string& levelName) const;
};

}  // namespace pelmora
