#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <type_traits>

namespace pelmora {
namespace {

// The whole text as a number of type T, 0 or more; nothing for a sign, a fraction or overflow.
template <class T>
std::optional<T> ParseWholeNumber(const std::string& text) {
    T value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so reaching the end is checked as
    // well: "12x" yields 12 but stops at the x and is refused. Empty text fails with an error
    // code.
    if (failure != std::errc() || stop != end) return std::nullopt;
    // For an unsigned type from_chars already refuses a minus sign, so the check is compiled for
    // signed types only.
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) return std::nullopt;
    }
    return value;
}

// "WxH" in pixels. The bound keeps a headless screen's surface within memory (16384 x 16384 RGBA
// is a gigabyte) and is above any real window.
std::optional<PixelSize> ParseSize(const std::string& text) {
    constexpr int largest = 8192;
    // Splits at the first lowercase x: "1080x1920" gives 1080 and 1920. In "10x20x30" the second
    // part is "20x30", which the number parser refuses, as it does the empty part of "x960".
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const std::optional<int> width = ParseWholeNumber<int>(text.substr(0, cross));
    const std::optional<int> height = ParseWholeNumber<int>(text.substr(cross + 1));
    // Both optionals are tested before either is dereferenced, so the order of these conditions
    // matters.
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest) return std::nullopt;
    return PixelSize{*width, *height};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine options;
    error.clear();
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        const auto value = [&]() -> const std::string* {
            if (index + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++index];
        };
        if (option == "--help" || option == "-h") {
            options.showHelp = true;
        } else if (option == "--version") {
            options.showVersion = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--autoplay") {
            options.autoplay = true;
        } else if (option == "--keep-data") {
            options.keepData = true;
        } else if (option == "--monkey") {
            options.monkey = true;
        } else if (option == "--scene") {
            const std::string* name = value();
            if (!name) return options;
            options.firstScene = *name;
        } else if (option == "--data-dir") {
            const std::string* folder = value();
            if (!folder) return options;
            options.dataFolder = *folder;
        } else if (option == "--frames") {
            const std::string* count = value();
            if (!count) return options;
            options.frames = ParseWholeNumber<int>(*count);
            if (!options.frames) {
                error = "--frames takes a whole number of frames, 0 or more (got \"" + *count + "\")";
                return options;
            }
        } else if (option == "--size") {
            const std::string* size = value();
            if (!size) return options;
            options.size = ParseSize(*size);
            if (!options.size) {
                error = "--size takes WIDTHxHEIGHT in pixels, each 1 to 8192 (got \"" + *size + "\")";
                return options;
            }
        } else if (option == "--seed") {
            const std::string* number = value();
            if (!number) return options;
            options.seed = ParseWholeNumber<std::uint32_t>(*number);
            if (!options.seed) {
                error = "--seed takes a whole number from 0 to 4294967295 (got \"" + *number + "\")";
                return options;
            }
        } else if (option == "--screenshot") {
            const std::string* file = value();
            if (!file) return options;
            options.screenshot = *file;
        } else if (option == "--log-level") {
            const std::string* name = value();
            if (!name) return options;
            options.logLevel = ParseLogLevelValue(option, *name, error);
            if (!options.logLevel) return options;
        } else {
            error = "unknown option \"" + option + "\"";
            return options;
        }
    }
    if (options.monkey && options.autoplay) error = "--monkey and --autoplay cannot play at once";
    return options;
}

std::string CommandLine::Usage() {
    return "usage: pelmora [options]\n"
           "  --headless         run without a window, on the fixed 60 fps clock, silent audio\n"
           "  --scene NAME       first scene to load (default PreloadScene)\n"
           "  --data-dir DIR     persistent data folder (default $XDG_DATA_HOME/pelmora,\n"
           "                     else ~/.local/share/pelmora); created if missing\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           the random seed, so a run can be played again the same way\n"
           "                     (default: a fixed seed headless, a fresh one in a window);\n"
           "                     the seed is printed at start\n"
           "  --screenshot FILE  write the last frame as PNG at exit, as the window or the\n"
           "                     headless screen shows it (needs the renderer)\n"
           "  --size WxH         window size in points, or the headless screen in pixels\n"
           "                     (default 540x960 window, 1080x1920 headless); the 9:16\n"
           "                     scene is letterboxed into any shape\n"
           "  --autoplay         play the game by itself (needs the autoplay driver), on a\n"
           "                     fresh data folder of its own unless --data-dir is given\n"
           "  --keep-data        keep the autoplay's or the monkey's own data folder after\n"
           "                     the run, and print where it is\n"
           "  --monkey           random fingers on the game for --frames frames (default 36000,\n"
           "                     ten minutes of game time), on a fresh data folder; stops at the\n"
           "                     first problem it sees with its seed, frame and a screenshot\n"
           "  --log-level LEVEL  error, warn, info or debug (default $PELMORA_LOG, else info\n"
           "                     headless and warn in a window)\n"
           "  --version          print the version\n"
           "  --help             show this text\n"
           "At exit one line \"frames: F, caught failures: N\" is printed; the exit status is 2\n"
           "when N > 0, 1 on a start-up error, 0 otherwise.\n";
}

std::string CommandLine::VersionText() { return std::string("pelmora ") + PELMORA_VERSION + "\n"; }

// On success the error string is left untouched, so the returned optional is what tells the two
// outcomes apart.
std::optional<LogLevel> CommandLine::ParseLogLevelValue(const std::string& source, const std::string& name,
                                                        std::string& error) {
    const std::optional<LogLevel> level = ParseLogLevel(name);
    if (!level) error = source + ": unknown log level \"" + name + "\" (levels: " + std::string(LogLevelNames) + ")";
    return level;
}

}  // namespace pelmora
