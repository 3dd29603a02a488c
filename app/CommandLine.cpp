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
    if (failure != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) return std::nullopt;
    }
    return value;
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
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--autoplay") {
            options.autoplay = true;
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
        } else {
            error = "unknown option \"" + option + "\"";
            return options;
        }
    }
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
           "  --screenshot FILE  write the last frame as PNG at exit (needs the renderer)\n"
           "  --autoplay         play the game by itself (needs the autoplay driver)\n"
           "  --help             show this text\n"
           "At exit one line \"frames: F, caught failures: N\" is printed; the exit status is 2\n"
           "when N > 0, 1 on a start-up error, 0 otherwise.\n";
}


}  // namespace pelmora
