#pragma once
// A headless run for the ad tests with stand-in scenes under the game's scene names: the real
// salons would answer the reward themselves, and the shared harness registers them, so these
// tests boot their own engine with the same clock, data folder and log capture.

#include "ads/AdManager.h"
#include "ads/AdvertisingSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/DataServices.h"
#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "platform/host/ScriptedHostBridge.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace pelmora {

// Counts the unlocks a salon controller is asked for.
class UnlockRecorder : public Component {
public:
    int unlocks = 0;
    void OnUnlockItemVideo() { ++unlocks; }
    PELMORA_MESSAGES(UnlockRecorder, Component, {"OnUnlockItemVideo", &UnlockRecorder::OnUnlockItemVideo})
};

struct AdTestOptions {
    SimulatedAdOutcomes outcomes{};
    LocalDateTime today{.year = 2024, .month = 3, .day = 14, .hour = 10};
    ScriptedHostScript host{};
    // Shared between two worlds to play a second launch; empty: a fresh folder of its own.
    std::filesystem::path dataFolder{};
};

class AdTestWorld {
public:
    static constexpr int framesPerSecond = 60;

    explicit AdTestWorld(AdTestOptions options = {});
    // A fresh temporary folder for AdTestOptions::dataFolder; the caller removes it.
    static std::filesystem::path MakeDataFolder();
    ~AdTestWorld();
    AdTestWorld(const AdTestWorld&) = delete;
    AdTestWorld& operator=(const AdTestWorld&) = delete;

    Engine& GetEngine() { return *engine; }
    const LogCapture& Log() const { return capture; }
    SettingsStore& Settings() { return dataServices->Store(); }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    HeadlessAdPresenter& Presenter() { return *presenter; }
    SimulatedAdSdk& Sdk() { return GetEngine().GetSystem<AdvertisingSystem>()->SimulatedSdk(); }
    SteppingDeviceClock& Clock() { return *clock; }
    AdManager& Manager();

    // Stand-ins: "Splash" runs the start-up hook; "HomeScreen" holds the agreement panel with
    // its background hidden; "DressUp" and "FacePaintSalon" hold both salons' controller
    // objects with an UnlockRecorder each; "SelectMenu" holds only the manager.
    void LoadScene(std::string_view name);
    void StepFrames(int frames) { engine->StepFrames(frames); }
    // Fails the test when the condition does not hold within maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    int UnlocksOf(std::string_view controllerObject);
    SceneObject* Find(std::string_view path) { return engine->Find(path); }

private:
    LogCapture capture;
    std::filesystem::path dataFolder;
    bool ownsDataFolder = false;
    std::unique_ptr<DataServices> dataServices;
    std::unique_ptr<ScriptedHostBridge> host;
    HeadlessAdPresenter* presenter = nullptr;
    SteppingDeviceClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace pelmora
