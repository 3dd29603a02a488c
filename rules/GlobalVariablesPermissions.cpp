// The storage permission exchange of GlobalVariables with the host.

#include <exception>

#include "rules/DeviceServices.h"
#include "rules/GlobalVariables.h"
#include "rules/PermissionStatus.h"

namespace pelmora {
namespace {

// A host that cannot be reached is logged; the answer it would have sent simply never comes.
template <class Call>
void AskHost(Call&& call) {
    try {
        call(DeviceServices::CurrentActivity());
    } catch (const std::exception& error) {
        DeviceServices::ReportHostFailure(error);
    }
}

}  // namespace

void GlobalVariables::CheckForPermission(const std::string& permissionName) {
    AskHost([&permissionName](HostActivity& activity) { activity.CheckPermission(permissionName); });
}

void GlobalVariables::CheckAndRequestPermission(const std::string& permissionName) {
    // Set before asking, so an unreachable host leaves the request waiting.
    doingStorageRequest = true;
    AskHost([&permissionName](HostActivity& activity) { activity.CheckAndRequestPermission(permissionName); });
}

void GlobalVariables::OnPermissionStatus(const std::string& message) {
    // Any answer ends the wait, even one for another permission or one not understood.
    doingStorageRequest = false;
    if (const std::optional<bool> answer = PermissionStatus::StorageAnswer(message)) storageGranted = *answer;
}

}  // namespace pelmora
