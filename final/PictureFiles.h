#pragma once
// Where a saved picture's two copies go and how they are written: the private copy under the
// app's data folder, replaced whole, and the gallery copy, which never overwrites a picture
// already there. Neither leaves a partial file under its final name: a full disk or a folder
// without write rights fails the copy, and the final name holds the whole picture or nothing.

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
    // dataFolder + "/" + directoryName + "/" + pictureName + ".png"
    static std::string PrivatePath(const std::filesystem::path& dataFolder, std::string_view directoryName,
                                   std::string_view pictureName);
    // galleryFolder + directoryName + "/" + pictureName + ".png": the host's folder text ends
    // with its own separator, so none is added after it.
    static std::string GalleryPath(std::string_view galleryFolder, std::string_view directoryName,
                                   std::string_view pictureName);

    // Creates the picture folder when missing and writes the bytes, replacing a file of that
    // name. Returns the path; throws PictureSaveError.
    static std::string WritePrivateCopy(const std::filesystem::path& dataFolder, std::string_view directoryName,
                                        std::string_view pictureName, std::span<const std::uint8_t> png);
    // The same into the gallery, except that a file of that name already there fails the copy
    // and stays as it was. Throws PictureSaveError.
    static std::string WriteGalleryCopy(std::string_view galleryFolder, std::string_view directoryName,
                                        std::string_view pictureName, std::span<const std::uint8_t> png);
};

}  // namespace pelmora
