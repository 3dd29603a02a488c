/*
 * Turns the folders a build knows about into an ordered list of candidates, then takes the first
 * that passes the checks. Candidates only puts paths together and does not look whether they
 * exist; Find does the disk checks through Refusal and keeps one line for each folder it turned
 * down. FailureText joins those lines into one message.
 */
#include "engine/resources/AssetsFolder.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <SDL.h>

namespace pelmora {
namespace {

constexpr const char* ApplicationFolderName = "pelmora";
// Folders every assets folder has; another folder named "assets" is not the game's.
constexpr std::array<const char*, 2> RequiredFolders = {"UI", "Items"};

// Why the folder cannot serve as the assets folder, or nullopt when it can.
std::optional<std::string> Refusal(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // Tested before the error, because a missing path may set the error too and should still read
    // as "not found".
    if (status.type() == std::filesystem::file_type::not_found) return "not found";
    if (error) return error.message();
    if (!std::filesystem::is_directory(status)) return "not a folder";
    // Opening it is what tells an unreadable folder ("Permission denied") from an empty one.
    std::filesystem::directory_iterator listing(folder, error);
    if (error) return error.message();
    for (const char* required : RequiredFolders) {
        const std::filesystem::file_status inside = std::filesystem::status(folder / required, error);
        // A missing subfolder falls through to the "no UI/ folder inside" text below; other
        // errors, such as a denied permission, keep the system's own reason.
        if (error && inside.type() != std::filesystem::file_type::not_found) {
            return std::string(required) + "/: " + error.message();
        }
        if (!std::filesystem::is_directory(inside)) return std::string("no ") + required + "/ folder inside";
    }
    return std::nullopt;
}

std::filesystem::path ExecutableFolder() {
    // SDL hands over ownership of this string, so it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> basePath(SDL_GetBasePath(), &SDL_free);
    if (!basePath) return {};
    // SDL ends the folder with a separator; without it, parent_path() is the prefix.
    const std::filesystem::path folder(basePath.get());
    // For "/opt/game/bin/" has_filename() is false and parent_path() only drops the separator,
    // giving "/opt/game/bin"; Candidates can then take its parent, "/opt/game", as the prefix.
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::string AssetsSearch::FailureText() const {
    std::string text = "the assets folder was not found; tried:";
    for (const std::string& refusal : refusals) text += (text.back() == ':' ? " " : "; ") + refusal;
    return text + " (set " + AssetsFolder::EnvironmentVariable + " to the game's assets folder)";
}

std::vector<AssetsCandidate> AssetsFolder::Candidates(const AssetsLocations& locations) {
    // A variable set to empty text counts as unset.
    if (const char* configured = std::getenv(EnvironmentVariable); configured && *configured) {
        return {{EnvironmentVariable, configured}};
    }
    std::vector<AssetsCandidate> candidates;
    const std::filesystem::path executableFolder = ExecutableFolder();
    if (!executableFolder.empty()) {
        candidates.push_back({"beside the executable", executableFolder / "assets"});
        if (!locations.installedDataFolderFromPrefix.empty()) {
            const std::filesystem::path prefix = executableFolder.parent_path();
            candidates.push_back({"the installation's data folder",
                                  prefix / locations.installedDataFolderFromPrefix / ApplicationFolderName / "assets"});
        }
    }
    // With an empty installedDataFolder this is just the relative "pelmora/assets", which the
    // emptiness test below keeps out. The comparison there takes paths as written, without asking
    // the disk.
    const std::filesystem::path installed = locations.installedDataFolder / ApplicationFolderName / "assets";
    // Installed where it was built for, the two name one folder: try it once.
    if (!locations.installedDataFolder.empty() && (candidates.empty() || candidates.back().folder != installed)) {
        candidates.push_back({"the installed data folder", installed});
    }
    if (!locations.sourceTree.empty()) candidates.push_back({"the source tree", locations.sourceTree / "assets"});
    return candidates;
}

AssetsSearch AssetsFolder::Find(const std::vector<AssetsCandidate>& candidates) {
    AssetsSearch search;
    for (const AssetsCandidate& candidate : candidates) {
        const std::optional<std::string> refusal = Refusal(candidate.folder);
        if (!refusal) {
            // Refusals gathered so far stay in the result even on success.
            search.folder = candidate.folder;
            return search;
        }
        search.refusals.push_back(candidate.folder.string() + " (" + candidate.origin + "): " + *refusal);
    }
    return search;
}

}  // namespace pelmora
