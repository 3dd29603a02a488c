#pragma once
// The options of the pelmora executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Letterbox.h"

namespace pelmora {

struct CommandLine {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    bool autoplay = false;
    // The autoplay's or the monkey's own data folder stays after the run (it is removed otherwise).
    bool keepData = false;
    bool monkey = false;
    std::string firstScene = "PreloadScene";
    std::optional<std::filesystem::path> dataFolder;
    // Stop after this many frames; unset: run until the game quits.
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    // The window's size, or the headless screen's; the scene is letterboxed into it.
    std::optional<PixelSize> size;
    // The game's random seed; unset: a fixed one headless, a fresh one in a window.
    std::optional<std::uint32_t> seed;
    std::optional<LogLevel> logLevel;

    // Parses argv; a malformed or unknown option gives the error text instead.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
    // "pelmora 1.0.0": the project's one version number, as the package and the metainfo carry it.
    static std::string VersionText();
    // The level a --log-level or PELMORA_LOG value names, or the error that lists the levels.
    static std::optional<LogLevel> ParseLogLevelValue(const std::string& source, const std::string& name,
                                                      std::string& error);
};

}  // namespace pelmora
