#include "rules/PictureFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/final/FileFaults.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// Every file below a folder, so a test sees leftovers under any name.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are passed over, so a writer may leave an empty one behind without failing a
        // test.
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    return files;
}

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeTemporaryFolder("pelmora-pictures");
        dataFolder = root / "data";
        // The gallery path carries its own closing slash, and the expected path further down is
        // built by appending straight to it.
        gallery = (root / "gallery").string() + "/";
        fs::create_directories(dataFolder);
        fs::create_directories(gallery);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path dataFolder;
    std::string gallery;
    // Bigger than a page, so a one-page disk cannot hold it.
    std::vector<std::uint8_t> picture = std::vector<std::uint8_t>(64 * 1024, 0x5a);
};

TEST_F(PictureFilesTest, BothCopiesHoldThePictureUnderTheFolderAndTimeStamp) {
    const std::string privatePath = PictureFiles::WritePrivateCopy(dataFolder, "Pelmora", "2024-03-05_17-04-09", picture);
    const std::string galleryPath = PictureFiles::WriteGalleryCopy(gallery, "Pelmora", "2024-03-05_17-04-09", picture);

    EXPECT_EQ(privatePath, dataFolder.string() + "/Pelmora/2024-03-05_17-04-09.png");
    EXPECT_EQ(galleryPath, gallery + "Pelmora/2024-03-05_17-04-09.png");
    EXPECT_EQ(ReadBytes(privatePath), picture);
    EXPECT_EQ(ReadBytes(galleryPath), picture);
    // Exactly one file per copy: anything more would be a leftover from writing.
    EXPECT_EQ(FilesBelow(root).size(), 2u);
}

TEST_F(PictureFilesTest, PicturesOfTheSameSecondAllSurviveUnderTheNextFreeNames) {
    const std::vector<std::uint8_t> earlier(100, 0x11);
    const std::vector<std::uint8_t> later(200, 0x22);
    // Wrapping both writers in the same signature lets one loop put them through identical steps.
    const std::vector<std::pair<const char*, std::function<std::string(const std::vector<std::uint8_t>&)>>> copies{
        {"private", [this](const auto& png) { return PictureFiles::WritePrivateCopy(dataFolder, "Pelmora", "same", png); }},
        {"gallery", [this](const auto& png) { return PictureFiles::WriteGalleryCopy(gallery, "Pelmora", "same", png); }},
    };
    for (const auto& [copy, write] : copies) {
        SCOPED_TRACE(copy);
        // The three pictures differ in length and in fill byte (100, 65536 and 200 bytes), so an
        // overwritten or swapped file cannot go unnoticed.
        const fs::path first = write(earlier);
        const fs::path second = write(picture);
        const fs::path third = write(later);
        EXPECT_EQ(first.filename(), "same.png");
        EXPECT_EQ(second.filename(), "same-2.png");
        EXPECT_EQ(third.filename(), "same-3.png");
        EXPECT_EQ(ReadBytes(first), earlier);
        EXPECT_EQ(ReadBytes(second), picture);
        EXPECT_EQ(ReadBytes(third), later);
    }
    // Three names in each of the two folders make six.
    EXPECT_EQ(FilesBelow(root).size(), 6u) << "no temporary is left";
}

TEST_F(PictureFilesTest, NamesThatWouldLeaveTheirFolderAreRefused) {
    // The cases cover empty names, dots, steps upwards and an embedded null. The explicit length
    // of 8 keeps that null in the string, which would otherwise end after "Pel".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "picture"}, {"..", "picture"}, {"Pelmora/../..", "picture"}, {"Pelmora", "../escape"},
        {"Pelmora", ""}, {"Pelmora", "."}, {std::string("Pel\0mora", 8), "picture"}};
    for (const auto& [directoryName, pictureName] : cases) {
        SCOPED_TRACE(directoryName + " / " + pictureName);
        EXPECT_THROW(PictureFiles::WritePrivateCopy(dataFolder, directoryName, pictureName, picture), PictureSaveError);
        EXPECT_THROW(PictureFiles::WriteGalleryCopy(gallery, directoryName, pictureName, picture), PictureSaveError);
    }
    // A gallery path that does not start at the root is refused as well, since it would depend on
    // the working directory.
    EXPECT_THROW(PictureFiles::WriteGalleryCopy("relative/gallery/", "Pelmora", "picture", picture), PictureSaveError);
    EXPECT_TRUE(FilesBelow(root).empty());
}

TEST_F(PictureFilesTest, AFullDiskLeavesNothingUnderEitherFinalName) {
    // The picture's 65536 bytes are sixteen times this capacity, so the write must fail under the
    // small mount as well as under the file-size limit. The disk is undone when the test body
    // ends, before TearDown removes the root.
    const SmallDisk disk(root / "small", 4096);
    const fs::path fullData = disk.Folder() / "data";
    const std::string fullGallery = (disk.Folder() / "gallery").string() + "/";

    EXPECT_THROW(PictureFiles::WritePrivateCopy(fullData, "Pelmora", "picture", picture), PictureSaveError);
    EXPECT_THROW(PictureFiles::WriteGalleryCopy(fullGallery, "Pelmora", "picture", picture), PictureSaveError);

    EXPECT_TRUE(FilesBelow(disk.Folder()).empty());
}

TEST_F(PictureFilesTest, AReadOnlyGalleryFolderFailsTheCopyWithoutALeftover) {
    // The folder is made beforehand so that it can be closed to writing. The copy then fails on
    // its first file there, not on creating the folder.
    fs::create_directories(gallery + "Pelmora");
    chmod((gallery + "Pelmora").c_str(), 0555);
    {
        // Run as root, the write would succeed in spite of the folder's mode.
        const WithoutFileRights unprivileged;
        EXPECT_THROW(PictureFiles::WriteGalleryCopy(gallery, "Pelmora", "picture", picture), PictureSaveError);
    }
    // Write permission comes back before TearDown, which may have to delete entries from this
    // folder.
    chmod((gallery + "Pelmora").c_str(), 0755);
    EXPECT_TRUE(FilesBelow(gallery).empty());
}

}  // namespace
}  // namespace pelmora
