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
    // A new empty folder under the system's temporary folder, kept after the run so the saved
    // picture stays; nothing when none can be made.
    static std::optional<std::filesystem::path> FreshDataFolder();
};

}  // namespace pelmora
