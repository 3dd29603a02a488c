// A file or folder the game may not read or write is told as such, not as a missing resource
// or a failed read: a parent can then see what to fix.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/resources/Resources.h"
#include "rules/PictureFiles.h"
#include "tests/final/FileFaults.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// Covers four kinds of refusal: a locked file, a file inside a locked folder, locked settings and
// a gallery folder that cannot be written to. The modes are set first, then the rights are dropped
// for the inner block only.
TEST(PermissionErrorsTest, EveryReaderAndWriterNamesTheMissingRight) {
    Log::SetStandardErrorEnabled(false);
    const TemporaryFolder folder;
    folder.Write("assets/Texts/locked.txt", "text");
    folder.Write("assets/Closed/inside.txt", "text");
    // The contents are valid, so the Corrupt state expected below can come only from the file
    // being unreadable.
    folder.Write("data/settings.dat", SettingsStore::FormatFile({{"counter", 1}}));
    fs::create_directories(folder.Path() / "gallery" / "Pelmora");
    chmod((folder.Path() / "assets/Texts/locked.txt").c_str(), 0);
    chmod((folder.Path() / "assets/Closed").c_str(), 0);
    chmod((folder.Path() / "data/settings.dat").c_str(), 0);
    // Mode 0555 still lets the folder be entered and listed, so what fails is creating the picture
    // in it.
    chmod((folder.Path() / "gallery" / "Pelmora").c_str(), 0555);
    Resources::SetRoot(folder.Path() / "assets");
    {
        const WithoutFileRights unprivileged;
        const LogCapture log;
        EXPECT_FALSE(Resources::LoadText("Texts/locked"));
        EXPECT_FALSE(Resources::LoadText("Closed/inside"));
        const SettingsStore settings(folder.Path() / "data");
        EXPECT_EQ(settings.State(), SettingsStore::LoadState::Corrupt);
        std::string galleryFailure;
        try {
            PictureFiles::WriteGalleryCopy((folder.Path() / "gallery").string() + "/", "Pelmora", "picture",
                                           std::vector<std::uint8_t>(10, 1));
        } catch (const PictureSaveError& error) {
            galleryFailure = error.what();
        }
        const std::vector<LogLine> lines = log.Lines();
        // Two text loads and the settings account for the three lines. The gallery copy reports
        // through its exception instead and is checked separately.
        ASSERT_EQ(lines.size(), 3u);
        for (const LogLine& line : lines) {
            // The first letter is left out so that both "Permission denied" and "permission
            // denied" match.
            EXPECT_NE(line.text.find("ermission denied"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("read failed"), std::string::npos) << line.text;
        }
        EXPECT_NE(galleryFailure.find("Permission denied"), std::string::npos) << galleryFailure;
    }
    // With the rights back, the modes are opened again so that the closed folder and its contents
    // can be reached for cleaning up.
    for (const char* path : {"assets/Texts/locked.txt", "assets/Closed", "data/settings.dat", "gallery/Pelmora"}) {
        chmod((folder.Path() / path).c_str(), 0755);
    }
    // The resource root and the log switch are shared by the whole process, so later tests would
    // inherit them.
    Resources::SetRoot({});
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace pelmora
