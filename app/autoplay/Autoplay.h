#pragma once
// The app's --autoplay: the whole game played by itself through the input queue.

#include <filesystem>
#include <optional>

namespace pelmora {

class Engine;

class Autoplay {
public:
    // Adds the driver with the whole game's script; it reports to standard output.
    static bool Start(Engine& engine);
    // Whether the autoplay played to its end and saved its picture; a run stopped before that
    // (by --frames, a quit or a failed step) says so here and is a failed run.
    static bool Succeeded(Engine& engine);
    // A new empty folder under the system's temporary folder (the app removes it at exit unless
    // asked to keep it; the picture stays in the gallery); nothing when none can be made.
    static std::optional<std::filesystem::path> FreshDataFolder();
};

}  // namespace pelmora
