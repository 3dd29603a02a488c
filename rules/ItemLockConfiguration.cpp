#include "rules/ItemLockConfiguration.h"

#include "engine/core/Log.h"
#include "rules/TextFields.h"

#include <utility>

namespace pelmora {
namespace {

void ReportSkippedLine(int lineNumber, std::string_view line, std::string_view reason) {
    Log::Error("item lock configuration line " + std::to_string(lineNumber) + " " + QuoteForLog(line) + ": " +
               std::string(reason) + "; line skipped");
}

}  // namespace

ItemLockConfiguration::ItemLockConfiguration(std::string configurationText) : text(std::move(configurationText)) {}

std::vector<int> ItemLockConfiguration::LoadItemsLockConfiguration(std::string_view category) const {
    std::vector<int> statuses;
    bool isWantedSection = false;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        if (line.find('#') != std::string_view::npos) continue;
        if (line.find('%') != std::string_view::npos) {
            // A bare "%" names nothing, so it keeps whatever the section before it decided.
            const std::string_view name = line.substr(1);
            if (!name.empty()) isWantedSection = name.find(category) != std::string_view::npos;
            continue;
        }
        if (!isWantedSection) continue;
        const std::vector<std::string_view> fields = SplitFields(line, '_');
        if (fields.size() < 2) {
            ReportSkippedLine(lineNumber, line, line.empty() ? "empty line inside a wanted section" : "no \"_\" before a status");
            continue;
        }
        const std::optional<int> status = ParseDecimal(fields[1]);
        if (!status) {
            ReportSkippedLine(lineNumber, line, "status " + QuoteForLog(fields[1]) + " is not a 32-bit integer");
            continue;
        }
        statuses.push_back(*status);
    }
    return statuses;
}

}  // namespace pelmora
