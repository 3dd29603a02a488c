#pragma once
// Reads the game's files whole: assets, settings, the desktop's user-dirs list. Nothing read
// from outside may hang or flood the game, so a file is opened without blocking, refused unless
// it is a regular file (symlinks followed), and refused over the caller's own size bound. On
// Android a relative path names an asset packed inside the APK, which only SDL_RWops reaches.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pelmora {

struct FileRead {
    std::optional<std::string> bytes;  // the file's exact bytes; nullopt on failure
    std::string failure;               // why not, for the caller's log line
    bool isTooLarge = false;           // the file is there but over the limit
    bool isMissing = false;            // nothing by that name
};

class FileReader {
public:
    // The whole file when it is a regular file of at most `limit` bytes.
    static FileRead ReadAll(const std::filesystem::path& file, std::uintmax_t limit);
};

}  // namespace pelmora
