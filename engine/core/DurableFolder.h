#pragma once
// Makes the entries of a folder survive a crash or power loss once a file was renamed into it.
// On a disk that is the folder's own flush; in a browser the data folder lives in memory and the
// page copies it to IndexedDB, so there it asks the page to do that (it reports no failure: a
// browser that refuses its storage keeps the game playable, with one warning of the page's own).

#include <filesystem>
#include <optional>
#include <string>

namespace pelmora {

// nullopt when done; otherwise what failed.
std::optional<std::string> MakeFolderDurable(const std::filesystem::path& folder);

}  // namespace pelmora
