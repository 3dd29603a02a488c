/*
 * Picks the folder for the game's data by trying sources in order: the override, the platform's
 * default, then a per-user folder under the temporary directory. Path works this out afresh at
 * each call, so an override takes effect at once, and Ensure creates whichever folder Path gives.
 * The helpers return nullopt for a source with no usable answer, and the next one is tried.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

// One static shared by SetOverride and Path; an empty path means no override is set.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> HomeFromPasswordDatabase() {
    passwd entry{};
    passwd* found = nullptr;
    // The strings in entry point into this buffer, so the home path is copied out before it goes.
    std::vector<char> buffer(16384);
    // getpwuid_r returns 0 for an unknown user as well and only leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> DataFolder::DefaultPath() {
#if !defined(__linux__) || defined(__ANDROID__)
    // Phones, browsers and other desktops keep an application's data where SDL says; Linux keeps
    // the XDG folder below, where players' settings already are.
    const std::unique_ptr<char, decltype(&SDL_free)> preferences(SDL_GetPrefPath("", ApplicationFolderName), &SDL_free);
    if (preferences) return std::filesystem::path(preferences.get());
    return std::nullopt;
#else
    if (const auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / ApplicationFolderName;
    const auto home = HomeFolder();
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / ApplicationFolderName;
#endif
}

std::optional<std::filesystem::path> DataFolder::HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return home;
    return HomeFromPasswordDatabase();
}

std::filesystem::path DataFolder::Path() {
    if (!Override().empty()) return Override();
    if (auto folder = DefaultPath()) return *folder;
    // Nowhere to keep data for good: the run still works, but settings will not survive a reboot.
    std::error_code error;
    // The user id keeps two users' folders apart in a shared temporary directory: user 1000 gets
    // pelmora-1000.
    auto fallback = std::filesystem::temp_directory_path(error) / (std::string(ApplicationFolderName) + "-" +
                                                                   std::to_string(::getuid()));
    Log::Warning("no home folder known; keeping game data in " + fallback.string());
    return fallback;
}

void DataFolder::SetOverride(const std::filesystem::path& folder) { Override() = folder; }

bool DataFolder::Ensure() {
    const auto folder = Path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so the error code
    // decides.
    if (error) {
        Log::Error("cannot create the data folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace pelmora
