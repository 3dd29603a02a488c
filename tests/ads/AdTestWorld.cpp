#include "tests/ads/AdTestWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/AgreementPanel.h"
#include "rules/AdManagerObject.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace pelmora {
namespace {

// The splash scene's start, as far as ads go.
class SplashStartup : public Component {
public:
    void Start() override { AdManager::RunSplashStartupHook(); }
};

// Both controllers go into each salon scene, so a test can also see that the one not addressed
// stays at 0.
void AddSalonControllers(Scene& scene) {
    for (const char* name : {"DressUpSalonController", "FacePaintSalon"}) {
        scene.CreateObject(name).AddComponent<SalonRecorder>();
    }
}

void BuildSpaStandIn(Scene& scene) {
    AddAdManager(scene);
    SceneObject& canvas = Canvas::Create(scene).GetSceneObject();
    RectTransform& holder =
        RectTransform::Create(canvas, "InterfaceHolder", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    RectTransform::Create(holder.GetSceneObject(), "ContainerHolder").GetSceneObject().AddComponent<SalonRecorder>();
    RectTransform& strip =
        RectTransform::Create(holder.GetSceneObject(), "MenuHolder", {.anchorMin = {0, 0.9f}, .anchorMax = {1, 1}});
    strip.SetOffsetMin({20, 100});
    // With the top offset at -150 the strip's upper edge lies 150 below its anchor, which gives
    // the ad removal a gap to close.
    strip.SetOffsetMax({-30, -150});
    AddSalonControllers(scene);
}

}  // namespace

std::string TextOf(const SceneObject* object) {
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    if (!text) {
        ADD_FAILURE() << "no text on " << (object ? object->Path() : std::string("a missing object"));
        return {};
    }
    return text->text;
}

// A message that has not arrived has no entry and counts as 0; the map's std::less<> allows the
// search by string_view without building a string.
int SalonRecorder::Heard(std::string_view message) const {
    const auto found = heard.find(message);
    return found == heard.end() ? 0 : found->second;
}

int SalonRecorder::HeardInAll() const {
    return std::accumulate(heard.begin(), heard.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
}

AdTestWorld::AdTestWorld(AdTestOptions options)
    : AdTestHost(options.host), Harness({.dataFolder = options.dataFolder, .registersGameScenes = false}) {
    std::unique_ptr<AdPresenter> presenter;
    if (options.presenter) {
        presenter = options.presenter(GetEngine());
    } else {
        auto own = std::make_unique<HeadlessAdPresenter>();
        // Taken before the move, as own is empty after it; with a presenter from the options,
        // headless stays null and Presenter() throws.
        headless = own.get();
        presenter = std::move(own);
    }
    auto stepping = std::make_unique<SteppingDeviceClock>(options.today);
    clock = stepping.get();
    GetEngine().AddSystem<AdvertisingSystem>(AdvertisingSetup{.presenter = std::move(presenter),
                                                              .clock = std::move(stepping),
                                                              .outcomes = options.outcomes,
                                                              .host = host.get()});

    SceneRegistry& registry = Registry();
    registry.Register("Splash", [](Scene& scene) {
        AddAdManager(scene);
        scene.CreateObject("SplashScene").AddComponent<SplashStartup>();
    });
    registry.Register("HomeScreen", [](Scene& scene) {
        AddAdManager(scene);
        BuildAgreementPanel(Canvas::Create(scene).GetSceneObject());
    });
    registry.Register("SelectMenu", [](Scene& scene) { AddAdManager(scene); });
    registry.Register("SpaSalon", BuildSpaStandIn);
    for (const char* salon : {"DressUp", "FacePaintSalon"}) {
        registry.Register(salon, [](Scene& scene) {
            AddAdManager(scene);
            AddSalonControllers(scene);
        });
    }
}

HeadlessAdPresenter& AdTestWorld::Presenter() {
    if (!headless) throw std::logic_error("this world draws its cards with a presenter of its own");
    return *headless;
}

AdManager& AdTestWorld::Manager() {
    AdManager* manager = AdManager::Instance();
    if (!manager) throw std::logic_error("no AdManager loaded");
    return *manager;
}

int AdTestWorld::UnlocksOf(std::string_view controllerObject) {
    SceneObject* object = GetEngine().ActiveScene().Find(controllerObject);
    const SalonRecorder* recorder = object ? object->GetComponent<SalonRecorder>() : nullptr;
    if (!recorder) {
        ADD_FAILURE() << "no recorder on " << controllerObject;
        // No recorder can give -1, so a comparison with an expected 0 fails as well.
        return -1;
    }
    return recorder->Heard("OnUnlockItemVideo");
}

}  // namespace pelmora
