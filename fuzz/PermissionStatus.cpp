// Input: the text of an "OnPermissionStatus" message.
#include "fuzz/FuzzSupport.h"
#include "rules/PermissionStatus.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    const ParseOutcome<PermissionStatus> status = PermissionStatus::Parse(message);
    Require(status.IsError() != status.value.has_value());
    const std::optional<bool> answer = PermissionStatus::StorageAnswer(message);
    // Both readings of one message must agree: "STORAGE" gives its granted flag, while another
    // permission or an unreadable message gives no answer, which is not the same as a refusal.
    if (status.value && status.value->permissionName == "STORAGE") {
        Require(answer == status.value->isGranted);
    } else {
        Require(!answer.has_value());
    }
    return 0;
}
}  // namespace pelmora
