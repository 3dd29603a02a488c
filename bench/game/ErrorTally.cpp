/*
 * Counts error-level log lines by their exact text through a log sink held from construction to
 * destruction; one mutex guards the map, and readers get a copy.
 */
#include "bench/game/ErrorTally.h"

#include "engine/core/Log.h"

namespace pelmora {

ErrorTally::ErrorTally() {
    sinkId = Log::AddSink([this](const LogLine& line) {
        if (line.level != LogLevel::Error) return;
        const std::lock_guard<std::mutex> lock(mutex);
        ++counts[line.text];
    });
}

ErrorTally::~ErrorTally() { Log::RemoveSink(sinkId); }

std::map<std::string, int> ErrorTally::Counts() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return counts;
}

}  // namespace pelmora
