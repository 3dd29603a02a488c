#include "rules/PermissionStatus.h"

#include "engine/core/Log.h"

#include <vector>

namespace pelmora {

ParseOutcome<PermissionStatus> PermissionStatus::Parse(std::string_view message) {
    using Outcome = ParseOutcome<PermissionStatus>;
    const std::vector<std::string_view> fields = SplitFields(message, '#');
    if (fields.size() < 2) return Outcome::Failure("permission answer " + QuoteForLog(message) + " has no \"#\"");
    if (fields[0] != "GRANTED" && fields[0] != "DENIED") {
        return Outcome::Failure("permission answer " + QuoteForLog(message) + " is neither GRANTED nor DENIED");
    }
    return Outcome::Success(PermissionStatus{.isGranted = fields[0] == "GRANTED", .permissionName = std::string(fields[1])});
}

std::optional<bool> PermissionStatus::StorageAnswer(std::string_view message) {
    const ParseOutcome<PermissionStatus> status = Parse(message);
    if (status.IsError()) {
        Log::Warning(status.error + "; ignored");
        return std::nullopt;
    }
    if (status.value->permissionName != "STORAGE") return std::nullopt;
    return status.value->isGranted;
}

}  // namespace pelmora
