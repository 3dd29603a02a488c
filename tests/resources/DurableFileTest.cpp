// What a starting game clears of earlier writes: the temporaries of writers that are gone, and
// never one that a running process is still writing.

#include "engine/core/DurableFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// A pid no process has: a child that has already been reaped.
pid_t GonePid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The same temporary name with another start time: the pid reused by a later process.
std::string WithOtherStartTime(const std::string& name) {
    const std::size_t countAt = name.rfind('-');
    const std::size_t startAt = name.rfind('-', countAt - 1);
    return name.substr(0, startAt + 1) + "1" + name.substr(countAt);
}

TEST(DurableFileTest, OnlyTheTemporariesOfWritersThatAreGoneAreRemoved) {
    const TemporaryFolder folder;
    const std::string gone = std::to_string(GonePid());
    const std::string own = std::to_string(getpid());
    struct Case {
        std::string name;
        bool isRemoved;
    };
    const std::vector<Case> cases{
        {"picture.png.tmp-" + gone + "-4711-0", true},
        {WithOtherStartTime(DurableFile::TemporaryName("settings.dat")), true},
        {"picture.png.tmp-" + gone + "-3", true},             // an earlier build's form
        {"picture.png.part-" + gone + ".tmp-" + gone + "-3", true},
        {DurableFile::TemporaryName("settings.dat"), false},  // this very process
        {"picture.png.tmp-" + own + "-3", false},
        {"picture.png", false},
        {"picture.png.tmp-" + gone, false},                   // not a name our writers give
        {"picture.png.tmp-x-1-2", false},
        {"notes.tmp-" + gone + "-1-2-3", false},
    };
    for (const Case& file : cases) folder.Write(file.name, "bytes");

    EXPECT_EQ(DurableFile::RemoveAbandonedTemporaries(folder.Path()),
              std::count_if(cases.begin(), cases.end(), [](const Case& file) { return file.isRemoved; }));
    for (const Case& file : cases) EXPECT_EQ(fs::exists(folder.Path() / file.name), !file.isRemoved) << file.name;
}

// A writer whose pid means nothing here (another pid namespace) still holds its lock.
TEST(DurableFileTest, ALockedTemporaryIsKeptWhateverItsName) {
    const TemporaryFolder folder;
    const fs::path file = folder.Write("picture.png.tmp-" + std::to_string(GonePid()) + "-1-0", "bytes");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const int descriptor = open(file.c_str(), O_RDONLY);
        flock(descriptor, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(DurableFile::RemoveAbandonedTemporaries(folder.Path()), 0);
    EXPECT_TRUE(fs::exists(file));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(DurableFile::RemoveAbandonedTemporaries(folder.Path()), 1) << "released, and its writer is gone";
    close(ready[0]);
    close(ready[1]);
}

// One game writes its settings in a tight loop while another starts over and over on the same
// folder: no write may fail because a starting store took its temporary away.
TEST(DurableFileTest, AStartingStoreNeverRemovesTheFileAnotherGameIsWriting) {
    Log::SetStandardErrorEnabled(false);
    const TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    fs::create_directories(data);
    const pid_t writer = fork();
    if (writer == 0) {
        // A failed write is told in the log; the store retries it, so its result alone would hide it.
        const LogCapture log;
        {
            SettingsStore store(data);
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
            for (int value = 1; std::chrono::steady_clock::now() < end; ++value) {
                store.SetInt("counter", value);
                store.Save();
            }
        }
        _exit(log.Count(LogLevel::Error) == 0 ? 0 : 1);
    }
    int starts = 0;
    int status = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) {
        const SettingsStore starting(data);
        ++starts;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "some writes failed during " << starts << " starts";
    EXPECT_GT(SettingsStore(data).GetInt("counter"), 10) << "the writer wrote";
    EXPECT_GT(starts, 10);
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace pelmora
