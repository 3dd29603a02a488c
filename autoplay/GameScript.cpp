#include "autoplay/GameScript.h"

#include "autoplay/AutoplaySteps.h"
#include "engine/core/Engine.h"

namespace pelmora {
namespace {

// The loading scene's wait and a little more for the scene it loads.
constexpr double throughLoadingSeconds = 6.0;

std::function<bool(Engine&)> InScene(std::string name) {
    return [name](Engine& engine) { return engine.ActiveSceneName() == name; };
}

}  // namespace

std::vector<AutoplayStep> GameScript::WholeGame() {
    std::vector<AutoplayStep> steps;
    AddStartToSpa(steps);
    return steps;
}

void GameScript::AddStartToSpa(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    steps.push_back(Do::WaitForScene("HomeScreen", 10.0));
    // A fresh data folder: the agreement panel is up until accepted.
    steps.push_back(Do::Tap("Canvas/ShowUrl/urlBg/Body/TouchSure"));
    steps.push_back(Do::WaitUntilHidden("Canvas/ShowUrl/urlBg"));
    // Accepting starts the ads: a splash ad takes the screen for a few seconds.
    steps.push_back(Do::TapUntil("Canvas/HomeHolder/PlayButton", "the loading scene", InScene("PreloadScene")));
    steps.push_back(Do::WaitForScene("SelectMenu", throughLoadingSeconds));
    steps.push_back(Do::Tap("Canvas/SelectHolder/SalonSelection/SalonButton0"));
    steps.push_back(Do::Tap("Canvas/SelectHolder/SkinSelectPanel/GirlButton0"));
    steps.push_back(Do::WaitForScene("SpaSalon", throughLoadingSeconds + 1.0));
}

}  // namespace pelmora
