/*
 * Plays the host on a desktop for the game's permission, gallery and sharing calls. Activity
 * answers permission checks through the bridge's message queue and hands interface work to the
 * worker thread, while Utilities finds and creates the pictures folder from the settings. A caller
 * takes the activity from the bridge, creates the utilities by class name and gives them the
 * activity through SetContext before any gallery call.
 */
#include "platform/host/DesktopHostBridge.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "platform/host/HostError.h"
#include "platform/host/XdgPicturesFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace pelmora {

class DesktopHostBridge::Activity : public HostActivity {
public:
    Activity(std::function<void(std::string)> answer, HostUiThread& thread)
        : postAnswer(std::move(answer)), uiThread(thread) {}

    // A desktop has no permission prompts. Only storage is known, so nothing else is granted blind.
    void CheckPermission(std::string_view permission) override {
        // The match is exact: "STORAGE" is answered "GRANTED#STORAGE", while "CAMERA" would get
        // "DENIED#CAMERA". The answer is queued, so the listener does not run inside this call.
        postAnswer(PermissionStatusMessage(permission == storagePermission, permission));
    }
    void CheckAndRequestPermission(std::string_view permission) override { CheckPermission(permission); }

    void RunOnUiThread(std::function<void()> work) override { uiThread.Post(std::move(work)); }

    void StartShareChooser(const ShareIntent&) override {
        Log::Info("sharing is not available on the desktop");
    }

private:
    std::function<void(std::string)> postAnswer;
    HostUiThread& uiThread;
};

class DesktopHostBridge::Utilities : public HostUtilities {
public:
    explicit Utilities(const DesktopHostSettings& hostSettings) : settings(hostSettings) {}

    void SetContext(HostActivity& hostActivity) override { context = &hostActivity; }

    // Returns an empty string when there is no usable folder, but throws HostError when SetContext
    // was not called: the first is a state of the device, the second a mistake in call order.
    std::string ReturnGalleryFolder() override {
        RequireContext("returnGalleryFolder");
        const std::string folder = XdgPicturesFolder::Resolve(settings.home, settings.configHome);
        if (folder.empty()) {
            Log::Warning("no gallery folder: no home folder is known");
            return {};
        }
        // A fresh account may not have its pictures folder yet; saving into it should still work.
        std::error_code error;
        // The error_code overload reports failure without throwing, and a folder that already
        // exists is not an error.
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Warning("no gallery folder: cannot create " + folder + ": " + error.message());
            return {};
        }
        return folder;
    }

    void RefreshGallery(std::string_view path) override {
        // Checked even though nothing is updated, so a wrong call order shows up on the desktop
        // too. On the interface thread the HostError is caught and logged by HostUiThread.
        RequireContext("RefreshGallery");
        // Desktop file browsers watch the folder themselves; there is no index to update.
        Log::Info(path.empty() ? std::string("gallery refreshed (no file)")
                               : "gallery refreshed: " + std::string(path));
    }

private:
    void RequireContext(std::string_view call) const {
        if (context == nullptr) throw HostError(std::string(call) + " called before setContext");
    }

    DesktopHostSettings settings;
    // Not owned, and only tested for null to enforce the call order.
    HostActivity* context = nullptr;
};

DesktopHostSettings DesktopHostSettings::FromEnvironment() {
    // Without HOME the gallery is found from the same home as the data folder.
    const std::optional<std::filesystem::path> home = DataFolder::HomeFolder();
    // getenv returns null for an unset variable, which must not reach a std::string; unset and
    // empty both end up as the empty configHome.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    return DesktopHostSettings{.home = home ? home->string() : "", .configHome = configHome ? configHome : ""};
}

// The activity keeps a reference to uiThread and a callback into this bridge, so the bridge owns
// it and declares it after the thread.
DesktopHostBridge::DesktopHostBridge(DesktopHostSettings hostSettings, MainThreadQueue& queue)
    : HostBridge(queue),
      settings(std::move(hostSettings)),
      activity(std::make_unique<Activity>([this](std::string message) { PostPermissionStatus(std::move(message)); },
                                          uiThread)) {}

// Defined here because unique_ptr needs the complete Activity to delete it, and the header only
// declares that class.
DesktopHostBridge::~DesktopHostBridge() = default;

HostActivity& DesktopHostBridge::CurrentActivity() { return *activity; }

std::unique_ptr<HostUtilities> DesktopHostBridge::CreateInstance(std::string_view className) {
    if (className != utilitiesClassName) throw HostError("no host class " + std::string(className));
    return std::make_unique<Utilities>(settings);
}

void DesktopHostBridge::WaitForUiThread() { uiThread.WaitUntilIdle(); }

}  // namespace pelmora
