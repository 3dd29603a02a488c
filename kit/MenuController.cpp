#include "kit/MenuController.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/PreloadScript.h"
#include "rules/GlobalVariables.h"
#include "rules/SalonLine.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

GlobalVariables* Globals(const char* operation) {
    if (GlobalVariables::Instance == nullptr) {
        Log::Error(std::string("MenuController.") + operation + ": no GlobalVariables in this run");
    }
    return GlobalVariables::Instance;
}

}  // namespace

std::optional<std::string_view> MenuController::SalonScene(int index) {
    if (const pelmora::SalonScene* salon = salonLine::OfferedAt(index)) return salon->name;
    return std::nullopt;
}

void MenuController::Start() {
    if (GetSceneObject().GetScene().Name() == sceneNames::select) SoundManager::Play("chose");
}

void MenuController::LoadSelectMenu() {
    SoundManager::Play("button");
    LoadThroughLoadingScene(sceneNames::select);
}

void MenuController::LoadHome() {
    SoundManager::Play("button");
    LoadThroughLoadingScene(sceneNames::home);
}

void MenuController::OpenSkinSleection() {
    SoundManager::Play("button");
    Invoke(&MenuController::OpenSkinSelectionWithDelay, pickDelaySeconds);
}

void MenuController::OpenSkinSelectionWithDelay() {
    if (salonSleectionHolder != nullptr) salonSleectionHolder->SetActive(false);
    if (skinSelectPanel != nullptr) skinSelectPanel->SetActive(true);
}

void MenuController::SelectSalon(int index) {
    SoundManager::Play("button");
    salonToLoad = index;
    if (GlobalVariables* globals = Globals("SelectSalon")) globals->mode = index;
    if (const pelmora::SalonScene* salon = salonLine::OfferedAt(index)) SoundManager::Play(salon->offer->voice);
    Invoke(&MenuController::PlayPickGirl, pickDelaySeconds);
}

void MenuController::PlayPickGirl() { SoundManager::Play("pick"); }

void MenuController::LoaddSalon(int index) {
    SoundManager::Play("button");
    if (GlobalVariables* globals = Globals("LoaddSalon")) {
        globals->skin = index;
        globals->ResetGirlSettings();
        // A girl picked anew comes to every salon untreated.
        globals->spaFace.clear();
    }
    Invoke(&MenuController::LoadSalonWithDelay, pickDelaySeconds);
}

void MenuController::LoadSalonWithDelay() {
    // A girl picked before any salon leaves the player on this screen.
    if (const std::optional<std::string_view> scene = SalonScene(salonToLoad)) LoadThroughLoadingScene(*scene);
}

void MenuController::LoaddSalonFromFinal(int index) {
    SoundManager::Play("button");
    if (const std::optional<std::string_view> scene = SalonScene(index)) LoadThroughLoadingScene(*scene);
}

void MenuController::LoadFinalScreen() {
    SoundManager::Play("button");
    LoadThroughLoadingScene(sceneNames::finalScreen);
}

void MenuController::ToogleMenuButtonIcon() {
    const bool wasOpen = menuOpen;
    menuOpen = !menuOpen;
    if (menuButton == nullptr) return;
    SceneObject* closedIcon = menuButton->GetChild(0);
    SceneObject* openIcon = menuButton->GetChild(1);
    if (closedIcon != nullptr) closedIcon->SetActive(wasOpen);
    if (openIcon != nullptr) openIcon->SetActive(!wasOpen);
}

void MenuController::PlayParticleSystem(SceneObject& particleObject) {
    pelmora::PlayParticleSystem(particleObject);
}

void MenuController::LoadThroughLoadingScene(std::string_view sceneName) {
    PreloadScript::LoadThroughLoadingScene(GetEngine(), std::string(sceneName));
}

}  // namespace pelmora
