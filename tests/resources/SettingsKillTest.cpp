#include "engine/core/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

int TemporariesIn(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (DurableFile::IsTemporaryName(entry.path().filename().string())) ++count;
    }
    return count;
}

// A writer child counts up without end and is SIGKILLed at a random moment, 1,000 times over;
// after every kill the file must read back whole, holding a value no older than the last one read.
TEST(SettingsKillTest, KilledWritesLeaveAWholeOldOrNewValue) {
    Log::SetStandardErrorEnabled(false);
    TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    // The first writer may be killed before it has made the folder.
    std::filesystem::create_directories(data);
    constexpr int kills = 1000;

    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);

    int lastSeen = 0;
    int reads = 0;
    int brokenReads = 0;
    int valuesGoneBack = 0;
    int killsDuringAWrite = 0;
    int failedWrites = 0;
    int leftAfterAStart = 0;
    for (int spawn = 0; spawn < kills; ++spawn) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(data);
            for (int value = store.GetInt("counter") + 1;; ++value) {
                store.SetInt("counter", value);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) ++failedWrites;

        if (TemporariesIn(data) > 0) ++killsDuringAWrite;
        LogCapture log;
        const SettingsStore reader(data);
        leftAfterAStart += TemporariesIn(data);
        ++reads;
        const bool whole = reader.State() == SettingsStore::LoadState::Loaded ||
                           (reader.State() == SettingsStore::LoadState::Fresh && lastSeen == 0);
        if (!whole || log.Count(LogLevel::Warning) > 0) ++brokenReads;
        const int value = reader.GetInt("counter");
        if (value < lastSeen) ++valuesGoneBack;
        lastSeen = std::max(lastSeen, value);
    }
    std::cout << "seed " << seed << ": " << kills << " writers killed, " << killsDuringAWrite
              << " of them during a write; " << reads << " reads, " << brokenReads << " broken, " << valuesGoneBack
              << " gone back; " << lastSeen << " writes landed; " << leftAfterAStart << " temporaries outlived a start\n";
    EXPECT_EQ(brokenReads, 0);
    EXPECT_EQ(valuesGoneBack, 0);
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(leftAfterAStart, 0);
    // Otherwise the test killed only between writes and proved nothing about a torn one.
    EXPECT_GT(killsDuringAWrite, 0);
    // Writes landed between the kills (how many depends on the machine's load, so only that some did).
    EXPECT_GT(lastSeen, 0);
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace pelmora
