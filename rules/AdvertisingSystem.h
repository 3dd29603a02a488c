#pragma once
// Everything the ad manager talks to, for one run: our simulated SDK, the presenter that puts
// its cards on screen, the device clock of the ad gate, the slot settings and the host. It runs
// the SDK's clock every frame, so countdowns and downloads move on game time.

#include "engine/core/EngineSystem.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/SimulatedAdOutcomes.h"
#include "platform/ads/SimulatedAdSdk.h"
#include "platform/clock/DeviceClock.h"
#include "platform/host/HostBridge.h"

#include <memory>

namespace pelmora {

struct AdvertisingSetup {
    // Our cards on a canvas above every scene. A player closes a finished video; with
    // closesFinishedVideos (headless runs, autoplay) it closes by itself.
    static AdvertisingSetup Overlay(Engine& engine, bool closesFinishedVideos);

    std::unique_ptr<AdPresenter> presenter{};  // empty: cards are shown nowhere, finished videos close
    std::unique_ptr<DeviceClock> clock{};      // empty: the device's own clock
    AdSettings settings{};
    SimulatedAdOutcomes outcomes{};
    // The host whose activity the splash is shown in; must outlive the system. Empty: a
    // desktop host of our own, made on first use.
    HostBridge* host = nullptr;
};

class AdvertisingSystem : public EngineSystem {
public:
    explicit AdvertisingSystem(AdvertisingSetup setup = {});
    ~AdvertisingSystem() override;

    // The engine's system, added when the app installed none: the overlay, closing finished
    // videos by itself unless the engine draws to a window. Call it outside the system phases
    // (the ad manager does in Awake): adding a system there is unsafe.
    static AdvertisingSystem& Of(Engine& engine);

    void BeginFrame(Engine& engine) override;
    // A back press while a full-screen card is up goes to the card alone, never to the scene below.
    void Input(Engine& engine) override;

    AdSdk& Sdk() { return *sdk; }
    SimulatedAdSdk& SimulatedSdk() { return *sdk; }
    AdPresenter& Presenter() { return *presenter; }
    DeviceClock& Clock() { return *clock; }
    const AdSettings& Settings() const { return settings; }
    // nullptr when the host has no activity now (logged).
    HostActivity* CurrentActivity();

private:
    std::unique_ptr<AdPresenter> presenter;
    std::unique_ptr<DeviceClock> clock;
    AdSettings settings;
    HostBridge* host;
    std::unique_ptr<HostBridge> ownHost;
    // Declared last: it takes its cards down through the presenter when it goes.
    std::unique_ptr<SimulatedAdSdk> sdk;
};

}  // namespace pelmora
