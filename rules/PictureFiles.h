#pragma once
// Where a saved picture's two copies go and how they are written: the private copy under the
// app's data folder and the gallery copy. Neither ever replaces a picture already there: a name
// taken (a second picture within the same second) moves on to name-2, name-3, ... Neither
// leaves a partial file under its final name: a full disk or a folder without write rights
// fails the copy, and the final name holds the whole picture or nothing.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora {

// A copy that could not be written; the message says which file and why.
class PictureSaveError : public std::runtime_error {
public:
    explicit PictureSaveError(const std::string& what) : std::runtime_error(what) {}
};

class PictureFiles {
public:
    // Paths of the first choice: dataFolder + "/" + directoryName + "/" + pictureName + ".png" and
    // galleryFolder + directoryName + "/" + pictureName + ".png" (the host's folder text ends with
    // its own separator, so none is added after it).
    // Creates the picture folder when missing and writes the bytes under the first free name
    // from the private path on. Returns the path written; throws PictureSaveError.
    static std::string WritePrivateCopy(const std::filesystem::path& dataFolder, std::string_view directoryName,
                                        std::string_view pictureName, std::span<const std::uint8_t> png);
    // The same into the gallery, from the gallery path on. Throws PictureSaveError.
    static std::string WriteGalleryCopy(std::string_view galleryFolder, std::string_view directoryName,
                                        std::string_view pictureName, std::span<const std::uint8_t> png);

    // Clears both picture folders of what saves killed mid-write left; returns how many files.
    // A save still running in another process keeps its file.
    static int RemoveAbandonedTemporaries(const std::filesystem::path& dataFolder, std::string_view galleryFolder,
                                          std::string_view directoryName);
};

}  // namespace pelmora
