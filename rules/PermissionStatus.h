#pragma once
// The host's answer to a permission check, delivered as "OnPermissionStatus" with
// "GRANTED#STORAGE" or "DENIED#STORAGE".

#include "rules/TextFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

struct PermissionStatus {
    bool isGranted = false;
    std::string permissionName;

    // An error, with the reason, for a message without "#" or whose answer is neither
    // "GRANTED" nor "DENIED".
    static ParseOutcome<PermissionStatus> Parse(std::string_view message);

    // The new value of the storage permission flag, or none when the message leaves it alone
    // (another permission, or a message not understood, which is logged).
    static std::optional<bool> StorageAnswer(std::string_view message);

    bool operator==(const PermissionStatus&) const = default;
};

}  // namespace pelmora
