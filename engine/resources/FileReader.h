#pragma once
// Reads the game's files whole, through SDL_RWops: the one file interface that also reaches the
// assets packed inside an Android APK and the files preloaded into a web build. Paths reach it
// only after ResourcePath has confined them to the assets root.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pelmora {

struct FileRead {
    std::optional<std::string> bytes;  // the file's exact bytes; nullopt on failure
    std::string failure;               // why not, for the caller's log line
    bool isTooLarge = false;           // the file is there but over the limit
};

class FileReader {
public:
    // The whole file when it is at most `limit` bytes.
    static FileRead ReadAll(const std::filesystem::path& file, std::uintmax_t limit);
};

}  // namespace pelmora
