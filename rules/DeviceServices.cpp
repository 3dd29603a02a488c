#include "rules/DeviceServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "platform/clock/SystemDeviceClock.h"
#include "platform/host/HostError.h"
#include "rules/GlobalVariables.h"
#include "rules/PictureFiles.h"
#include "rules/Share.h"

#include <string>

namespace pelmora {
namespace {

DeviceClock& SystemClock() {
    static SystemDeviceClock clock;
    return clock;
}

// The host addresses its answers to the object that carries the live GlobalVariables, as a named
// message, so whatever else that object carries may listen too.
void DeliverPermissionStatus(const std::string& message) {
    GlobalVariables* globals = GlobalVariables::Instance;
    if (!globals) {
        Log::Warning("permission answer \"" + message + "\" arrived before any GlobalVariables; dropped");
        return;
    }
    SendMessage(globals->GetSceneObject(), "OnPermissionStatus", message);
}

}  // namespace

DeviceServices::DeviceServices(DeviceServicesSetup setup)
    : host(std::move(setup.host)),
      clock(setup.clock ? std::move(setup.clock) : std::make_unique<SystemDeviceClock>()) {
    if (host) host->SetPermissionStatusListener(DeliverPermissionStatus);
}

DeviceServices* DeviceServices::Current() {
    const Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<DeviceServices>() : nullptr;
}

HostBridge* DeviceServices::CurrentHost() {
    const DeviceServices* services = Current();
    return services ? services->Host() : nullptr;
}

HostActivity& DeviceServices::CurrentActivity() {
    HostBridge* bridge = CurrentHost();
    if (!bridge) throw HostError("there is no host to talk to");
    return bridge->CurrentActivity();
}

void DeviceServices::ReportHostFailure(const std::exception& error) {
    Log::Error(hostFailureLine);
    Log::Warning(std::string("host call failed: ") + error.what());
}

void DeviceServices::BeginFrame(Engine& engine) {
    if (hasClearedPictureFolders) return;
    hasClearedPictureFolders = true;
    std::string galleryFolder;
    try {
        galleryFolder = Share::ReturnGalleryFolder();
    } catch (const std::exception&) {
        // Already logged; the data folder is cleared all the same.
    }
    const int removed = PictureFiles::RemoveAbandonedTemporaries(engine.DataFolder(), galleryFolder,
                                                                 GlobalVariables::defaultPictureDirectoryName);
    if (removed > 0) Log::Info("removed " + std::to_string(removed) + " unfinished picture files of an earlier run");
}

DeviceClock& DeviceServices::CurrentClock() {
    const DeviceServices* services = Current();
    return services ? services->Clock() : SystemClock();
}

}  // namespace pelmora
