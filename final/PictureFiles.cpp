#include "final/PictureFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Portability.h"
#include "engine/png/Png.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// The folder and picture names become path components: nothing in them may climb out of the
// folder they are meant for or reach into another one.
void RequireComponent(std::string_view what, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        throw PictureSaveError(std::string(what) + " is not a plain file name: \"" + std::string(name) + "\"");
    }
}

void RequireNames(std::string_view directoryName, std::string_view pictureName) {
    RequireComponent("the picture folder name", directoryName);
    RequireComponent("the picture name", pictureName);
}

void EnsureFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw PictureSaveError("cannot create the folder " + folder.string() + ": " + error.message());
}

// Moves `from` to `to` unless `to` exists, in one step, so a picture of that name is never
// overwritten and never half there. Filesystems without a no-replace rename get a hard link.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, std::string& reason) {
    if (portable::RenameWithoutReplacing(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        if (link(from.c_str(), to.c_str()) == 0) {
            unlink(from.c_str());
            return true;
        }
    }
    reason = errno == EEXIST ? std::string("a file of that name is already there") : std::strerror(errno);
    return false;
}

}  // namespace

std::string PictureFiles::PrivatePath(const fs::path& dataFolder, std::string_view directoryName,
                                      std::string_view pictureName) {
    return dataFolder.string() + "/" + std::string(directoryName) + "/" + std::string(pictureName) + ".png";
}

std::string PictureFiles::GalleryPath(std::string_view galleryFolder, std::string_view directoryName,
                                      std::string_view pictureName) {
    return std::string(galleryFolder) + std::string(directoryName) + "/" + std::string(pictureName) + ".png";
}

std::string PictureFiles::WritePrivateCopy(const fs::path& dataFolder, std::string_view directoryName,
                                           std::string_view pictureName, std::span<const std::uint8_t> png) {
    RequireNames(directoryName, pictureName);
    EnsureFolder(dataFolder.string() + "/" + std::string(directoryName));
    const std::string path = PrivatePath(dataFolder, directoryName, pictureName);
    if (const FileWriteResult written = WriteFileAtomically(path, png); !written) throw PictureSaveError(written.reason);
    return path;
}

std::string PictureFiles::WriteGalleryCopy(std::string_view galleryFolder, std::string_view directoryName,
                                           std::string_view pictureName, std::span<const std::uint8_t> png) {
    RequireNames(directoryName, pictureName);
    // The folder text comes from the host: a relative one would land wherever the app runs.
    if (galleryFolder.empty() || galleryFolder.front() != '/') {
        throw PictureSaveError("the gallery folder is not an absolute path: \"" + std::string(galleryFolder) + "\"");
    }
    EnsureFolder(std::string(galleryFolder) + std::string(directoryName));
    const std::string path = GalleryPath(galleryFolder, directoryName, pictureName);
    // Whole first under a name of our own, then moved in only if the final name is free.
    const std::string staged = path + ".part-" + std::to_string(getpid());
    if (const FileWriteResult written = WriteFileAtomically(staged, png); !written) throw PictureSaveError(written.reason);
    std::string reason;
    if (!MoveWithoutReplacing(staged, path, reason)) {
        unlink(staged.c_str());
        throw PictureSaveError("cannot copy the picture to " + path + ": " + reason);
    }
    return path;
}

}  // namespace pelmora
