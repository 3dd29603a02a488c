#pragma once
// What the device lends the game's scripts for one run: the bridge to the host (the phone's app
// shell; none when the game runs without one) and the local clock that names saved pictures.
// The app installs the desktop host, tests a scripted one:
//
//   engine.AddSystem<DeviceServices>(DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>()});
//   DeviceServices::CurrentHost();   // from any script, nullptr without a host
//
// The host's permission answers reach the object carrying GlobalVariables as the named message
// "OnPermissionStatus", on the main loop. On its first frame it clears the picture folders of the
// temporaries of saves killed mid-write.

#include <exception>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "platform/clock/DeviceClock.h"
#include "platform/host/HostBridge.h"

namespace pelmora {

struct DeviceServicesSetup {
    std::unique_ptr<HostBridge> host{};  // empty: no host, as on a platform without one
    std::unique_ptr<DeviceClock> clock{};  // empty: the device's own clock
};

class DeviceServices : public EngineSystem {
public:
    // What the game logs when a call into the host does not go through.
    static constexpr const char* hostFailureLine = "Error Contacting Android!";

    explicit DeviceServices(DeviceServicesSetup setup = {});

    // The installed services of the engine running now; nullptr when none.
    static DeviceServices* Current();
    // The host of the engine running now; nullptr when there is none.
    static HostBridge* CurrentHost();
    // The host's current activity; throws HostError when there is no host to ask.
    static HostActivity& CurrentActivity();
    // The clock of the engine running now, else the device's own clock.
    static DeviceClock& CurrentClock();
    // Logs hostFailureLine, then the reason.
    static void ReportHostFailure(const std::exception& error);

    HostBridge* Host() const { return host.get(); }
    DeviceClock& Clock() const { return *clock; }

    // On the first frame: clears the picture folders of what saves killed mid-write left.
    void BeginFrame(Engine& engine) override;

private:
    bool hasClearedPictureFolders = false;
    std::unique_ptr<HostBridge> host;
    std::unique_ptr<DeviceClock> clock;
};

}  // namespace pelmora
