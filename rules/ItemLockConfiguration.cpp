#include "rules/ItemLockConfiguration.h"

#include "engine/core/Log.h"
#include "rules/TextFields.h"

#include <utility>

namespace pelmora {
namespace {

void ReportSkippedLine(std::string_view name, int lineNumber, std::string_view line, std::string_view reason) {
    Log::Error(std::string(name) + " line " + std::to_string(lineNumber) + " " + QuoteForLog(line) + ": " +
               std::string(reason) + "; line skipped");
}

}  // namespace

ItemLockConfiguration::ItemLockConfiguration(std::string configurationText, std::string textName)
    : text(std::move(configurationText)), name(std::move(textName)) {}

bool ItemLockConfiguration::HasSectionFor(std::string_view category) const {
    for (const std::string_view line : SplitLines(text)) {
        if (line.find('#') != std::string_view::npos || line.find('%') == std::string_view::npos) continue;
        const std::string_view header = line.substr(1);
        if (!header.empty() && header.find(category) != std::string_view::npos) return true;
    }
    return false;
}

std::vector<int> ItemLockConfiguration::LoadItemsLockConfiguration(std::string_view category) const {
    std::vector<int> statuses;
    bool isWantedSection = false;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        if (line.find('#') != std::string_view::npos) continue;
        if (line.find('%') != std::string_view::npos) {
            // A bare "%" names nothing, so it keeps whatever the section before it decided.
            const std::string_view header = line.substr(1);
            if (!header.empty()) isWantedSection = header.find(category) != std::string_view::npos;
            continue;
        }
        if (!isWantedSection) continue;
        const std::vector<std::string_view> fields = SplitFields(line, '_');
        if (fields.size() < 2) {
            ReportSkippedLine(name, lineNumber, line, line.empty() ? "empty line inside a wanted section" : "no \"_\" before a status");
            continue;
        }
        const std::optional<int> status = ParseDecimal(fields[1]);
        if (!status) {
            ReportSkippedLine(name, lineNumber, line, "status " + QuoteForLog(fields[1]) + " is not a 32-bit integer");
            continue;
        }
        statuses.push_back(*status);
    }
    return statuses;
}

}  // namespace pelmora
