#pragma once
// Where the game keeps what outlives a run (settings, the private copies of saved pictures):
// $XDG_DATA_HOME/pelmora, else ~/.local/share/pelmora on Linux; SDL_GetPrefPath's folder on
// other platforms. --data-dir and tests override it.

#include <filesystem>
#include <optional>

namespace pelmora {

class DataFolder {
public:
    static constexpr const char* ApplicationFolderName = "pelmora";

    // The override when set, else the default from the environment.
    static std::filesystem::path Path();
    // The folder from the XDG rules alone; nullopt when neither XDG_DATA_HOME nor a home
    // folder is known (a relative XDG_DATA_HOME is ignored, as the rules say).
    static std::optional<std::filesystem::path> DefaultPath();
    // $HOME when it is an absolute path, else the home the password file gives this user.
    static std::optional<std::filesystem::path> HomeFolder();
    // An empty path clears the override.
    static void SetOverride(const std::filesystem::path& folder);
    // Creates the folder; false and an error line when it cannot.
    static bool Ensure();
};

}  // namespace pelmora
