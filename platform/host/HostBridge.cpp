/*
 * Builds permission answers and carries them through the main-thread queue to whichever listener
 * is installed when they are drained.
 */
#include "platform/host/HostBridge.h"

#include <utility>

namespace pelmora {

HostBridge::HostBridge(MainThreadQueue& mainThreadQueue)
    : answerQueue(mainThreadQueue), listener(std::make_shared<PermissionStatusListener>()) {}

HostBridge::~HostBridge() = default;

void HostBridge::SetPermissionStatusListener(PermissionStatusListener newListener) {
    *listener = std::move(newListener);
}

std::string HostBridge::PermissionStatusMessage(bool granted, std::string_view permission) {
    return std::string(granted ? "GRANTED#" : "DENIED#") + std::string(permission);
}

void HostBridge::PostPermissionStatus(std::string message) {
    std::weak_ptr<PermissionStatusListener> target = listener;
    answerQueue.Post([target = std::move(target), message = std::move(message)] {
        const std::shared_ptr<PermissionStatusListener> receiver = target.lock();
        // With no listener installed the function is empty, and calling it would throw.
        if (receiver && *receiver) (*receiver)(message);
    });
}

}  // namespace pelmora
