// A game saving pictures without end is SIGKILLed at a random moment, 300 times over: every
// picture under a final name is whole, and what the kills left is gone after the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "platform/host/ScriptedHostBridge.h"
#include "rules/DeviceServices.h"
#include "rules/PictureFiles.h"
#include "tests/support/Harness.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

struct FolderCount {
    int pictures = 0;
    int brokenPictures = 0;
    int temporaries = 0;
};

FolderCount Count(const fs::path& folder, const std::vector<std::uint8_t>& picture) {
    FolderCount count;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (DurableFile::IsTemporaryName(entry.path().filename().string())) {
            ++count.temporaries;
            continue;
        }
        ++count.pictures;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (bytes != picture) ++count.brokenPictures;
    }
    return count;
}

TEST(PictureKillTest, KilledSavesLeaveWholePicturesAndNoTemporaryOutlivesTheNextStart) {
    Log::SetStandardErrorEnabled(false);
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::string gallery = (folder.Path() / "gallery").string() + "/";
    const std::vector<fs::path> pictureFolders{data / "Pelmora", gallery + "Pelmora"};
    constexpr int kills = 300;
    // Large enough that a kill often lands inside a write.
    const std::vector<std::uint8_t> picture(256 * 1024, 0xa5);

    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int killsDuringAWrite = 0;
    int leftByKills = 0;
    for (int spawn = 0; spawn < kills; ++spawn) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child its own time stamp, so the names never run out.
            const std::string name = "kill-" + std::to_string(spawn);
            while (true) {
                PictureFiles::WritePrivateCopy(data, "Pelmora", name, picture);
                PictureFiles::WriteGalleryCopy(gallery, "Pelmora", name, picture);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        int left = 0;
        for (const fs::path& pictures : pictureFolders) left += Count(pictures, picture).temporaries;
        if (left > 0) ++killsDuringAWrite;
        leftByKills += left;
        // The next start: the game clears both picture folders on its first frame.
        PictureFiles::RemoveAbandonedTemporaries(data, gallery, "Pelmora");
    }
    FolderCount total;
    for (const fs::path& pictures : pictureFolders) {
        const FolderCount count = Count(pictures, picture);
        total.pictures += count.pictures;
        total.brokenPictures += count.brokenPictures;
        total.temporaries += count.temporaries;
    }
    std::cout << "seed " << seed << ": " << kills << " saves killed, " << killsDuringAWrite << " of them during a write, "
              << leftByKills << " temporaries left by the kills, " << total.temporaries << " after the starts; "
              << total.pictures << " pictures, " << total.brokenPictures << " broken\n";
    EXPECT_GT(killsDuringAWrite, 0) << "no kill landed inside a write";
    EXPECT_GT(total.pictures, 0);
    EXPECT_EQ(total.brokenPictures, 0);
    EXPECT_EQ(total.temporaries, 0);
    Log::SetStandardErrorEnabled(true);
}

// The game's first frame is the next start: it clears both picture folders, except what a save
// running now (here this very process) is writing.
TEST(PictureKillTest, AStartingGameClearsWhatKilledSavesLeftInBothPictureFolders) {
    Harness harness;
    const std::string gallery = (harness.DataFolder() / "Gallery").string() + "/";
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string abandoned = "2024-03-05_17-04-09.png.tmp-" + std::to_string(gone) + "-99-0";
    const std::string live = DurableFile::TemporaryName("2024-03-05_17-04-09.png");
    const std::vector<fs::path> folders{harness.DataFolder() / "Pelmora", gallery + "Pelmora"};
    for (const fs::path& pictures : folders) {
        fs::create_directories(pictures);
        for (const std::string& name : {abandoned, live}) std::ofstream(pictures / name) << "part of a picture";
    }
    harness.GetEngine().AddSystem<DeviceServices>(
        DeviceServicesSetup{.host = std::make_unique<ScriptedHostBridge>(ScriptedHostScript{.galleryFolder = gallery})});
    harness.StepFrames(1);
    for (const fs::path& pictures : folders) {
        EXPECT_FALSE(fs::exists(pictures / abandoned)) << pictures;
        EXPECT_TRUE(fs::exists(pictures / live)) << pictures;
    }
}

}  // namespace
}  // namespace pelmora
