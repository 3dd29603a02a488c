#pragma once
// The shared harness with the ad system installed on a stepping device clock, a scripted host
// and (by default) the headless presenter, and with stand-in scenes under the game's scene
// names: the real salons would answer the reward themselves, so the game's scenes stay out.

#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "platform/host/ScriptedHostBridge.h"
#include "rules/AdManager.h"
#include "rules/AdvertisingSystem.h"
#include "tests/support/Harness.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

// Counts the messages the ad side sends a salon's controller.
class SalonRecorder : public Component {
public:
    void OnUnlockItemVideo() { Record("OnUnlockItemVideo"); }
    void ChangeAnchor() { Record("ChangeAnchor"); }
    void OnRemoveAdsContainerLayout() { Record("OnRemoveAdsContainerLayout"); }
    int Heard(std::string_view message) const;
    int HeardInAll() const;

    PELMORA_MESSAGES(SalonRecorder, Component,
                     {"OnUnlockItemVideo", &SalonRecorder::OnUnlockItemVideo},
                     {"ChangeAnchor", &SalonRecorder::ChangeAnchor},
                     {"OnRemoveAdsContainerLayout", &SalonRecorder::OnRemoveAdsContainerLayout})

private:
    void Record(std::string_view message) { ++heard[std::string(message)]; }
    std::map<std::string, int, std::less<>> heard;
};

struct AdTestOptions {
    SimulatedAdOutcomes outcomes{};
    LocalDateTime today{.year = 2024, .month = 3, .day = 14, .hour = 10};
    ScriptedHostScript host{};
    // Shared between two worlds to play a second launch; empty: a fresh folder of its own.
    std::filesystem::path dataFolder{};
    // Makes the card presenter for the engine; empty: the headless presenter.
    std::function<std::unique_ptr<AdPresenter>(Engine&)> presenter{};
};

// The words of the Text on the object; empty, and a test failure, when there is none.
std::string TextOf(const SceneObject* object);

// Declared before the harness so the host outlives the engine that uses it.
struct AdTestHost {
    explicit AdTestHost(const ScriptedHostScript& script) : host(std::make_unique<ScriptedHostBridge>(script)) {}
    std::unique_ptr<ScriptedHostBridge> host;
};

class AdTestWorld : private AdTestHost, public Harness {
public:
    explicit AdTestWorld(AdTestOptions options = {});

    // nullptr when the world was made with a presenter of its own.
    HeadlessAdPresenter* Headless() { return headless; }
    // Throws when the world was made with a presenter of its own.
    HeadlessAdPresenter& Presenter();
    AdvertisingSystem& Advertising() { return *GetEngine().GetSystem<AdvertisingSystem>(); }
    SimulatedAdSdk& Sdk() { return Advertising().SimulatedSdk(); }
    SteppingDeviceClock& Clock() { return *clock; }
    AdManager& Manager();

    // Stand-ins: "Splash" runs the start-up hook; "HomeScreen" holds the agreement panel under
    // its canvas; "DressUp" and "FacePaintSalon" hold both salons' controller objects with a
    // SalonRecorder each; "SpaSalon" holds a recorder on its container holder and the menu strip
    // "Canvas/InterfaceHolder/MenuHolder" (offsets (20, 100), (-30, -150)); "SelectMenu" holds
    // only the manager.
    int UnlocksOf(std::string_view controllerObject);

private:
    HeadlessAdPresenter* headless = nullptr;
    SteppingDeviceClock* clock = nullptr;
};

}  // namespace pelmora
