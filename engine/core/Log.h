#pragma once
// The engine log: plain lines with a level, a global off switch, and sinks (captures in tests).
// Lines reach the player's side through SDL_Log, which writes stderr on the desktop, the
// browser's console in a web build and logcat on Android. The game's own lines pass through
// unchanged; a line longer than maximumLineBytes is cut, with a mark that says so.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// Least severe first: an output level lets through its own level and those after it.
enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);
// The level that --log-level and PELMORA_LOG name: "error", "warn", "info" or "debug".
std::optional<LogLevel> ParseLogLevel(std::string_view name);
inline constexpr std::string_view LogLevelNames = "error, warn, info, debug";

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // A longer line is cut there (never inside a character) and ends with the mark, then its
    // whole length: "... [cut: 10485760 bytes in all]".
    static constexpr std::size_t maximumLineBytes = 2000;
    static constexpr std::string_view cutMark = " ... [cut: ";

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The off switch silences every sink for the rest of the run (or until switched back on).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The least severe level that reaches SDL_Log (info unless set); sinks see every level.
    static void SetOutputLevel(LogLevel level);
    static LogLevel OutputLevel();

    // Lines go to every sink added; the SDL_Log output is there until switched off
    // (quiet tests and benchmarks).
    static int AddSink(Sink sink);
    static void RemoveSink(int sinkId);
    static void SetStandardErrorEnabled(bool enabled);
};

// Collects every line written while it lives; tests read `Lines()`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    int sinkId = -1;
};

}  // namespace pelmora
