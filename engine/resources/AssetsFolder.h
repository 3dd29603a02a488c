#pragma once
// Finds the game's assets folder wherever the game was put: a build folder anywhere, an
// installed package, a folder the player chose. Each place is tried in order, and when none
// holds the art the failure names every folder tried and why it was refused.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

struct AssetsCandidate {
    std::string origin;  // where the folder came from, for the failure text ("PELMORA_ASSETS")
    std::filesystem::path folder;
};

struct AssetsSearch {
    std::optional<std::filesystem::path> folder;
    // One line per folder refused, in the order tried: "<folder> (<origin>): <why>".
    std::vector<std::string> refusals;

    // "the assets folder was not found; tried: ..." with every refusal.
    std::string FailureText() const;
};

// Where a build compiled in its folders; empty entries are not tried.
struct AssetsLocations {
    std::filesystem::path installedDataFolder;            // CMake's install datadir, absolute
    std::filesystem::path installedDataFolderFromPrefix;  // the same, relative to the prefix ("share")
    std::filesystem::path sourceTree;
};

class AssetsFolder {
public:
    static constexpr const char* EnvironmentVariable = "PELMORA_ASSETS";

    // PELMORA_ASSETS alone when it is set (a wrong one is an error, not a reason to take other
    // art); else beside the executable (SDL_GetBasePath), the installed data folder (found from
    // the executable's prefix first, so a moved installation still runs, then as compiled in),
    // and the source tree of a build from source.
    static std::vector<AssetsCandidate> Candidates(const AssetsLocations& locations);
    // The first candidate that holds the game's art (its UI/ and Items/ folders).
    static AssetsSearch Find(const std::vector<AssetsCandidate>& candidates);
};

}  // namespace pelmora
