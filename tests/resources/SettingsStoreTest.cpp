/*
 * Puts a settings store through real files in a temporary folder: values carried from one store to
 * the next, text whose checksum or numbers are wrong, damaged and leftover files, writes that
 * fail, and the static Settings calls that pass on to a store. Tests that care about the disk open
 * a second store on the same path, since the first also answers from memory. The file text is
 * probed directly through FormatFile and ParseFile, with no disk between. Failing writes run in a
 * forked child, because what breaks them can't be undone in the test process.
 */
#include "engine/core/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <libdeflate.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

// Directory order is unspecified, so the tests compare this with a list of one name; a leftover
// temporary would show up as a second entry.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // The switch is static and outlives the test, so TearDown turns it on again; that runs even
    // after a failed ASSERT.
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }
    // The fixture only names this folder. In the first test nobody but the store can have made it.
    std::filesystem::path data() const { return folder.Path() / "data"; }

    TemporaryFolder folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveIntoASecondStoreWithoutAnExplicitSave) {
    LogCapture log;
    {
        SettingsStore first(data());
        EXPECT_EQ(first.State(), SettingsStore::LoadState::Fresh);
        EXPECT_FALSE(first.HasKey("SoundOn"));
        EXPECT_EQ(first.GetInt("SoundOn", 1), 1);
        // Stores 0 while the later read passes 1 as its default, so a lost key comes back as 1 and
        // can't be mistaken for the saved value.
        first.SetInt("SoundOn", 0);
        first.SetInt("appStartedNumber", 1);
        first.SetInt("appStartedNumber", 2);
        first.SetInt("lowest", std::numeric_limits<std::int32_t>::min());
        first.SetInt("highest", std::numeric_limits<std::int32_t>::max());
        // The values take one line of the file, so a newline inside a key has to be escaped to
        // come back unchanged.
        first.SetInt("key with \"quotes\"\n", 7);
        first.SetInt("showUrl", 1);
        first.DeleteKey("showUrl");
        // Deleting a key that was never set must neither disturb the others nor log; the empty log
        // is checked at the end.
        first.DeleteKey("never there");
    }
    SettingsStore second(data());
    EXPECT_EQ(second.State(), SettingsStore::LoadState::Loaded);
    EXPECT_TRUE(second.HasKey("SoundOn"));
    EXPECT_EQ(second.GetInt("SoundOn", 1), 0);
    EXPECT_EQ(second.GetInt("appStartedNumber"), 2);
    EXPECT_EQ(second.GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(second.GetInt("highest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(second.GetInt("key with \"quotes\"\n"), 7);
    EXPECT_FALSE(second.HasKey("showUrl"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(FolderEntries(data()), std::vector<std::string>{std::string(SettingsStore::FileName)});
}

TEST_F(SettingsStoreTest, EveryTruncationAndEverySingleBitFlipReadsAsCorrupt) {
    const std::string good = SettingsStore::FormatFile({{"SoundOn", 1}, {"TutorialDone", 1}, {"appStartedNumber", 12}});
    ASSERT_TRUE(SettingsStore::ParseFile(good).IsValid());
    EXPECT_EQ(SettingsStore::ParseFile(good).values.at("appStartedNumber"), 12);
    // Starts at the empty text and stops one byte short of the whole, so even a file that lost
    // just its final newline has to be refused.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(SettingsStore::ParseFile(good.substr(0, length)).IsValid()) << "truncated to " << length;
    }
    for (std::size_t position = 0; position < good.size(); ++position) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string garbled = good;
            // The flips reach the checksum's own digits too. Flipping bit 5 turns a hex digit 'a'
            // (0x61) into 'A' (0x41), the same number, so the parser can't accept upper-case
            // digits.
            garbled[position] = static_cast<char>(garbled[position] ^ (1 << bit));
            EXPECT_FALSE(SettingsStore::ParseFile(garbled).IsValid()) << "byte " << position << " bit " << bit;
        }
    }
}

TEST_F(SettingsStoreTest, WellSummedFilesWithValuesThatAreNotInt32AreCorrupt) {
    // Builds the file by hand: a header line, a line of JSON, then the CRC-32 of those bytes,
    // newlines included. With the sum right, a refusal can come only from the values.
    const auto withChecksum = [](std::string values) {
        const std::string body = "pelmora-settings 1\n" + values + "\n";
        // Eight hex digits and the terminating zero.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", libdeflate_crc32(0, body.data(), body.size()));
        return body + "crc32 " + digits + "\n";
    };
    // Shows that the helper's layout is accepted, at the lowest int32. Without this, a mistake in
    // the helper would make the refusals below pass for the wrong reason.
    ASSERT_TRUE(SettingsStore::ParseFile(withChecksum(R"({"a":-2147483648})")).IsValid());
    // One above the highest int32, one below the lowest, a fraction, a number in quotes, an array
    // in place of an object, and JSON that breaks off.
    for (const char* values : {R"({"a":2147483648})", R"({"a":-2147483649})", R"({"a":1.5})", R"({"a":"1"})",
                                     R"([1])", R"({"a":)"}) {
        EXPECT_FALSE(SettingsStore::ParseFile(withChecksum(values)).IsValid()) << values;
    }
}

TEST_F(SettingsStoreTest, CorruptFileGivesDefaultsAndExactlyOneWarning) {
    const std::string good = SettingsStore::FormatFile({{"SoundOn", 0}});
    // The garbage starts with a zero byte, so its length of 10 is given; read as a C string it
    // would be empty. The really empty file is a case too: it counts as Corrupt, while Fresh
    // stands for no file at all.
    for (const std::string& damaged : {good.substr(0, good.size() / 2), std::string("\x00\xff garbage", 10), std::string()}) {
        folder.Write("data/settings.dat", damaged);
        // Made anew for each damaged file, so the count below belongs to one store.
        LogCapture log;
        SettingsStore store(data());
        EXPECT_EQ(store.State(), SettingsStore::LoadState::Corrupt);
        EXPECT_FALSE(store.HasKey("SoundOn"));
        EXPECT_EQ(store.GetInt("SoundOn", 1), 1);
        // Still one line after two lookups: the warning comes from loading, not from reading keys.
        // It is an ASSERT because the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("is corrupt")) << log.Lines()[0].text;
    }
}

TEST_F(SettingsStoreTest, StaleTemporaryFromACrashIsIgnoredAndRemoved) {
    { SettingsStore(data()).SetInt("TutorialDone", 1); }
    // Looks like a write that was cut off: the file's name with a temporary suffix, holding half
    // of the text. Opening the next store has to clear it away without a word in the log.
    folder.Write("data/settings.dat.tmp.Ab12Cd", "pelmora-settings 1\n{\"TutorialDone\":");
    LogCapture log;
    SettingsStore store(data());
    EXPECT_EQ(store.GetInt("TutorialDone"), 1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(FolderEntries(data()), std::vector<std::string>{std::string(SettingsStore::FileName)});
}

TEST_F(SettingsStoreTest, FolderThatIsAFileFailsLoudlyAndSaveFlushesOnceItIsFixed) {
    // A plain file takes the folder's name, so nothing can be created beneath it.
    folder.Write("data", "a file where the folder should be");
    SettingsStore store(data());
    // Starts after the store is opened, so the two errors counted below come from SetInt and Save
    // alone.
    LogCapture log;
    store.SetInt("SoundOn", 0);
    // The new value holds in memory although it never reached the disk.
    EXPECT_EQ(store.GetInt("SoundOn", 1), 0);
    // The change's own write and Save's second try, each reported.
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("settings not saved"));

    std::filesystem::remove(data());
    // The same store still has the unsaved change and writes it now, making the folder itself; the
    // next line reads it back through a new store.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(data()).GetInt("SoundOn", 1), 0);
}

// Clears every capability, so root meets the same permission checks as anyone else.
void DropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the header takes two blocks of 32 bits for each set; left at zero, they clear
    // the effective, permitted and inheritable sets.
    __user_cap_data_struct capabilities[2] = {};
    // Exit codes 90 and 91 mean that the setup failed, apart from the child's own verdict of 0 or
    // 1.
    if (syscall(SYS_capset, &header, capabilities) != 0) _exit(90);
}

// One way to make writing fail. Dropped capabilities and a lowered hard limit stay with a process,
// which is why they are applied after the fork.
struct FailingWrite {
    std::string name;
    std::function<void(const std::filesystem::path& folder)> breakWrites;  // runs in the child
};

TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFileByteIdenticalAndNoTemporary) {
    const std::vector<FailingWrite> cases = {
        {"read-only folder",
         [](const std::filesystem::path& dataFolder) {
             // Without the write bit no file can be created or renamed in the folder, yet the old
             // one can still be read.
             std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             DropCapabilities();
         }},
        {"disk full mid-write",
         [](const std::filesystem::path&) {
             // The write stops short after a few bytes, as on a full disk.
             signal(SIGXFSZ, SIG_IGN);
             // 16 bytes is less than the header line, which takes 19 with its newline. With the
             // signal ignored, writing past the limit returns an error instead of killing the
             // child.
             const rlimit limit{16, 16};
             if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(91);
         }},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        std::filesystem::remove_all(data());
        SettingsStore(data()).SetInt("SoundOn", 1);
        const std::string before = ReadText(data() / SettingsStore::FileName);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Opened before writing is broken, so it loads the old value normally and only the
            // change fails.
            SettingsStore store(data());
            failing.breakWrites(data());
            LogCapture log;
            store.SetInt("SoundOn", 0);
            const bool saved = store.Save();
            const bool reported = log.Count(LogLevel::Error) == 2 && log.Contains("settings not saved");
            // 0 means that Save failed, both tries were reported and memory holds the new value.
            // _exit leaves at once, so the child never runs the fixture's teardown or the
            // remaining tests.
            _exit(!saved && reported && store.GetInt("SoundOn") == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The folder's mode lives on disk and outlasts the child. It is restored before the
        // assertions, so clearing the folder works even when one of them fails.
        std::filesystem::permissions(data(), std::filesystem::perms::owner_all);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw the write succeed or not reported";
        EXPECT_EQ(ReadText(data() / SettingsStore::FileName), before);
        EXPECT_EQ(FolderEntries(data()), std::vector<std::string>{std::string(SettingsStore::FileName)});
    }
}

TEST_F(SettingsStoreTest, FacadeRoutesToTheStoreInUseAndRefusesWritesWithoutOne) {
    Settings::Use(nullptr);
    LogCapture log;
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    EXPECT_EQ(Settings::GetInt("SoundOn", 1), 1);
    // With no store to take it, a write returns false and logs the dropped key; reads just give
    // the default.
    EXPECT_FALSE(Settings::SetInt("SoundOn", 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no settings store in use: SetInt(\"SoundOn\") dropped"));

    SettingsStore store(data());
    Settings::Use(&store);
    EXPECT_TRUE(Settings::SetInt("TutorialDone", 1));
    EXPECT_TRUE(Settings::HasKey("TutorialDone"));
    EXPECT_EQ(Settings::GetInt("TutorialDone"), 1);
    EXPECT_TRUE(Settings::Save());
    EXPECT_TRUE(Settings::DeleteKey("TutorialDone"));
    EXPECT_FALSE(store.HasKey("TutorialDone"));
    // The facade was given the address of a local store, so it has to let go before that store is
    // destroyed.
    Settings::Use(nullptr);
}

}  // namespace
}  // namespace pelmora
