#pragma once
// The engine's bridge to the host: its current activity, its utility classes, and the
// permission answers it sends back, delivered on the main loop to the listener the game installs.

#include "engine/core/MainThreadQueue.h"
#include "platform/host/HostActivity.h"
#include "platform/host/HostUtilities.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

class HostBridge {
public:
    // The host's answer text, e.g. "GRANTED#STORAGE"; the game forwards it as "OnPermissionStatus".
    using PermissionStatusListener = std::function<void(const std::string& message)>;

    static constexpr std::string_view utilitiesClassName = "com.vornique.androidutils.Utils";
    static constexpr std::string_view storagePermission = "STORAGE";

    explicit HostBridge(MainThreadQueue& queue);
    virtual ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Throws HostError when there is no activity to talk to.
    virtual HostActivity& CurrentActivity() = 0;
    // The host's "CreateInstance" on a utility class; throws HostError for a class it lacks.
    virtual std::unique_ptr<HostUtilities> CreateInstance(std::string_view className) = 0;

    // Main thread. Answers already on their way reach the listener installed when they are drained.
    void SetPermissionStatusListener(PermissionStatusListener listener);

    static std::string PermissionStatusMessage(bool granted, std::string_view permission);

protected:
    // Any thread: the answer reaches the listener at the next drain of the main-thread queue,
    // never inside the call that asked.
    void PostPermissionStatus(std::string message);

private:
    MainThreadQueue& answerQueue;
    // Shared with answers still in the queue, so one drained after the bridge is gone is dropped.
    std::shared_ptr<PermissionStatusListener> listener;
};

}  // namespace pelmora
