#include "tests/ads/AdTestWorld.h"

#include "ads/AdManagerObject.h"
#include "ads/ShowUrl.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SimulatedClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <system_error>

namespace pelmora {
namespace {

// The splash scene's start, as far as ads go.
class SplashStartup : public Component {
public:
    void Start() override { AdManager::RunSplashStartupHook(); }
};

}  // namespace

std::filesystem::path AdTestWorld::MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-ads-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

namespace {

void AddSalonControllers(Scene& scene) {
    for (const char* name : {"DressUpSalonController", "FacePaintSalon"}) {
        scene.CreateObject(name).AddComponent<UnlockRecorder>();
    }
}

}  // namespace

AdTestWorld::AdTestWorld(AdTestOptions options) : dataFolder(options.dataFolder) {
    pelmora::Log::SetStandardErrorEnabled(false);
    MainThreadQueue::Shared().Clear();
    if (dataFolder.empty()) {
        dataFolder = MakeDataFolder();
        ownsDataFolder = true;
    }
    dataServices = std::make_unique<DataServices>(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder);
    host = std::make_unique<ScriptedHostBridge>(options.host);
    engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(framesPerSecond));
    engine->SetDataFolder(dataFolder);

    auto headless = std::make_unique<HeadlessAdPresenter>();
    presenter = headless.get();
    auto stepping = std::make_unique<SteppingDeviceClock>(options.today);
    clock = stepping.get();
    engine->AddSystem<AdvertisingSystem>(AdvertisingSetup{.presenter = std::move(headless),
                                                          .clock = std::move(stepping),
                                                          .outcomes = options.outcomes,
                                                          .host = host.get()});

    SceneRegistry& registry = engine->Registry();
    registry.Register("Splash", [](Scene& scene) {
        AddAdManager(scene);
        scene.CreateObject("SplashScene").AddComponent<SplashStartup>();
    });
    registry.Register("HomeScreen", [](Scene& scene) {
        AddAdManager(scene);
        SceneObject& canvas = scene.CreateObject("Canvas");
        SceneObject& panel = canvas.CreateChild("urlBg");
        panel.SetActive(false);
        canvas.AddComponent<ShowUrl>().urlBg = &panel;
    });
    registry.Register("SelectMenu", [](Scene& scene) { AddAdManager(scene); });
    for (const char* salon : {"DressUp", "FacePaintSalon"}) {
        registry.Register(salon, [](Scene& scene) {
            AddAdManager(scene);
            AddSalonControllers(scene);
        });
    }
}

AdTestWorld::~AdTestWorld() {
    engine.reset();
    host.reset();
    dataServices.reset();
    MainThreadQueue::Shared().Clear();
    if (ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    pelmora::Log::SetStandardErrorEnabled(true);
}

AdManager& AdTestWorld::Manager() {
    AdManager* manager = AdManager::Instance();
    if (!manager) throw std::logic_error("no AdManager loaded");
    return *manager;
}

void AdTestWorld::LoadScene(std::string_view name) { ASSERT_TRUE(engine->LoadScene(name)) << name; }

// As the harness waits: a bound on game time, so a broken timer fails instead of hanging.
bool AdTestWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double deadline = engine->Now() + maxSeconds;
    while (!condition()) {
        if (engine->Now() >= deadline) {
            ADD_FAILURE() << "condition not met within " << maxSeconds << " s of game time";
            return false;
        }
        engine->Step();
    }
    return true;
}

int AdTestWorld::UnlocksOf(std::string_view controllerObject) {
    SceneObject* object = engine->ActiveScene().Find(controllerObject);
    if (!object || !object->GetComponent<UnlockRecorder>()) {
        ADD_FAILURE() << "no recorder on " << controllerObject;
        return -1;
    }
    return object->GetComponent<UnlockRecorder>()->unlocks;
}

}  // namespace pelmora
