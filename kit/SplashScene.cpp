#include "kit/SplashScene.h"

#include "rules/AdManager.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "rules/SalonLine.h"

namespace pelmora {
namespace {

constexpr std::string_view launchCountKey = "appStartedNumber";

}  // namespace

void SplashScene::Start() {
    sceneToLoad = std::string(sceneNames::home);
    // Before the bar starts to fill: the SDK starts only once the agreement was accepted.
    AdManager::RunSplashStartupHook();

    SceneObject* bar = GetEngine().Find("ProgressBar");
    progressBar = bar != nullptr ? bar->GetComponent<Image>() : nullptr;
    if (progressBar == nullptr) Log::Error("SplashScene: no ProgressBar image; the bar will not fill");
    CountLaunch();
    StartSequence(LoadScene());
}

void SplashScene::CountLaunch() {
    const int stored = Settings::GetInt(launchCountKey);
    // A stored count at the top of the range stays there rather than wrapping negative.
    if (!Settings::HasKey(launchCountKey)) {
        appStartedNumber = 1;
    } else if (stored == std::numeric_limits<int>::max()) {
        appStartedNumber = stored;
    } else {
        appStartedNumber = stored + 1;
    }
    Settings::SetInt(launchCountKey, appStartedNumber);
}

Sequence SplashScene::LoadScene() {
    // 32-bit float steps: the sum first exceeds 1 after the 20th addition.
    while (myProgress <= 1.0f) {
        myProgress += progressStep;
        if (progressBar != nullptr) progressBar->SetFillAmount(myProgress);
        co_await WaitSeconds(stepSeconds);
    }
    GetEngine().LoadScene(sceneToLoad);
}

}  // namespace pelmora
