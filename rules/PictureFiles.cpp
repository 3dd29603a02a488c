#include "rules/PictureFiles.h"

#include <system_error>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"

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

// The folder text comes from the host: a relative one would land wherever the app runs.
void RequireAbsolute(std::string_view galleryFolder) {
    if (galleryFolder.empty() || galleryFolder.front() != '/') {
        throw PictureSaveError("the gallery folder is not an absolute path: \"" + std::string(galleryFolder) + "\"");
    }
}

// A base folder text that ends with its separator, then the picture folder's name.
fs::path PictureFolder(std::string_view base, std::string_view directoryName) {
    return std::string(base) + std::string(directoryName);
}

void EnsureFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw PictureSaveError("cannot create the folder " + folder.string() + ": " + error.message());
}

// Two pictures saved within one second, by a quick child or by two running games, share the
// time stamp: the later one takes the next free of name-2, name-3, ...
constexpr int namesPerTimeStamp = 999;

std::string PictureFileName(std::string_view pictureName, int attempt) {
    std::string name(pictureName);
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    return name.append(".png");
}

std::string WriteUnderFreeName(const fs::path& folder, std::string_view pictureName, std::span<const std::uint8_t> png) {
    EnsureFolder(folder);
    const FileWriteResult written = DurableFile::CreateUnderFreeName(
        folder, [pictureName](int attempt) { return PictureFileName(pictureName, attempt); }, namesPerTimeStamp, png);
    if (!written) throw PictureSaveError(written.reason);
    if (!written.warning.empty()) Log::Warning("picture written to " + written.path.string() + ", but " + written.warning);
    return written.path.string();
}

}  // namespace

std::string PictureFiles::WritePrivateCopy(const fs::path& dataFolder, std::string_view directoryName,
                                           std::string_view pictureName, std::span<const std::uint8_t> png) {
    RequireNames(directoryName, pictureName);
    return WriteUnderFreeName(PictureFolder(dataFolder.string() + "/", directoryName), pictureName, png);
}

std::string PictureFiles::WriteGalleryCopy(std::string_view galleryFolder, std::string_view directoryName,
                                           std::string_view pictureName, std::span<const std::uint8_t> png) {
    RequireNames(directoryName, pictureName);
    RequireAbsolute(galleryFolder);
    return WriteUnderFreeName(PictureFolder(galleryFolder, directoryName), pictureName, png);
}

int PictureFiles::RemoveAbandonedTemporaries(const fs::path& dataFolder, std::string_view galleryFolder,
                                             std::string_view directoryName) {
    int removed = DurableFile::RemoveAbandonedTemporaries(PictureFolder(dataFolder.string() + "/", directoryName));
    if (!galleryFolder.empty()) {
        removed += DurableFile::RemoveAbandonedTemporaries(PictureFolder(galleryFolder, directoryName));
    }
    return removed;
}

}  // namespace pelmora
