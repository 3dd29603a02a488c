#include "rules/AdvertisingSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/ads/OverlayAdPresenter.h"
#include "platform/clock/SystemDeviceClock.h"
#include "platform/host/DesktopHostBridge.h"
#include "platform/host/HostError.h"

#include <string>
#include <utility>

namespace pelmora {
namespace {

bool DrawsToWindow(const Engine& engine) {
    const SceneRenderer* renderer = engine.GetSystem<SceneRenderer>();
    return renderer && renderer->Device() && !renderer->Device()->IsHeadless();
}

}  // namespace

AdvertisingSetup AdvertisingSetup::Overlay(Engine& engine, bool closesFinishedVideos) {
    return {.presenter = std::make_unique<OverlayAdPresenter>(engine, closesFinishedVideos)};
}

AdvertisingSystem::AdvertisingSystem(AdvertisingSetup setup)
    : presenter(setup.presenter ? std::move(setup.presenter) : std::make_unique<HeadlessAdPresenter>()),
      clock(setup.clock ? std::move(setup.clock) : std::make_unique<SystemDeviceClock>()),
      settings(std::move(setup.settings)),
      host(setup.host),
      sdk(std::make_unique<SimulatedAdSdk>(*presenter, std::move(setup.outcomes))) {}

AdvertisingSystem::~AdvertisingSystem() = default;

AdvertisingSystem& AdvertisingSystem::Of(Engine& engine) {
    if (AdvertisingSystem* installed = engine.GetSystem<AdvertisingSystem>()) return *installed;
    return engine.AddSystem<AdvertisingSystem>(AdvertisingSetup::Overlay(engine, !DrawsToWindow(engine)));
}

void AdvertisingSystem::BeginFrame(Engine& engine) { sdk->Tick(engine.DeltaTime()); }

void AdvertisingSystem::Input(Engine&) {
    if (Input::BackKeyUp() && sdk->OnBackKey()) Input::TakeBackKeyUp();
}

HostActivity* AdvertisingSystem::CurrentActivity() {
    if (!host) {
        ownHost = std::make_unique<DesktopHostBridge>();
        host = ownHost.get();
    }
    try {
        return &host->CurrentActivity();
    } catch (const HostError& error) {
        Log::Warning(std::string("no host activity for ads: ") + error.what());
        return nullptr;
    }
}

}  // namespace pelmora
