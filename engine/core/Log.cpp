#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <SDL_log.h>

namespace pelmora {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

// The log may be written from an advertising or host thread, so sinks are guarded.
struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> standardError{true};
    std::atomic<LogLevel> outputLevel{LogLevel::Info};
};

LogState& State() {
    static LogState state;
    return state;
}

// Far longer than any line the game means to write, short enough that a catalogue holding a
// megabyte-long name cannot flood the log with it at every scene start.
std::string BoundedText(std::string_view text) {
    if (text.size() <= Log::maximumLineBytes) return std::string(text);
    std::size_t kept = Log::maximumLineBytes;
    // Never half a UTF-8 character: back up over continuation bytes.
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
    return std::string(text.substr(0, kept)).append(Log::cutMark).append(std::to_string(text.size())).append(" bytes in all]");
}

SDL_LogPriority Priority(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return SDL_LOG_PRIORITY_DEBUG;
        case LogLevel::Info: return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Error: return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_INFO;
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    if (name == "error") return LogLevel::Error;
    if (name == "warn") return LogLevel::Warning;
    if (name == "info") return LogLevel::Info;
    if (name == "debug") return LogLevel::Debug;
    return std::nullopt;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (!state.enabled.load()) return;
    const LogLine line{level, BoundedText(text)};
    if (state.standardError.load() && level >= state.outputLevel.load()) {
        // "%s": a line is text to show, never a format.
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, Priority(level), "%s", line.text.c_str());
    }
    // Copy the sinks first: a sink may add or remove sinks.
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
    }
    for (const SinkEntry& entry : sinks) entry.sink(line);
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled); }
bool Log::IsEnabled() { return State().enabled.load(); }
void Log::SetStandardErrorEnabled(bool enabled) { State().standardError.store(enabled); }

void Log::SetOutputLevel(LogLevel level) {
    State().outputLevel.store(level);
    // SDL filters by its own priority too (debug is below its default): the two agree.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, Priority(level));
}

LogLevel Log::OutputLevel() { return State().outputLevel.load(); }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int sinkId) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [sinkId](const SinkEntry& entry) { return entry.id == sinkId; });
}

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(),
                       [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(), [level, text](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [level](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace pelmora
