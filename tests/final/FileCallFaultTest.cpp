// Every single failing file call of a settings write or a picture save, in turn: whatever call
// fails, the old file stays byte for byte or the new one is whole, nothing is left behind, and
// the failure is told. And the calls of a write come in the order that survives a power cut.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/png/Png.h"
#include "rules/PictureWriter.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/FileCallFaults.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Contents = std::map<std::string, Bytes>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Contents ContentsOf(const fs::path& folder) {
    Contents contents;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) contents[entry.path().filename()] = ReadBytes(entry.path());
    return contents;
}

// Each file the folder held is as it was; at most one new file, and that one is `written`, whole.
void ExpectOldKeptOrNewWhole(const fs::path& folder, const Contents& before, const Bytes& written) {
    int newFiles = 0;
    for (const auto& [name, bytes] : ContentsOf(folder)) {
        EXPECT_FALSE(DurableFile::IsTemporaryName(name)) << "left behind: " << name;
        const auto old = before.find(name);
        if (old != before.end()) {
            EXPECT_EQ(bytes, old->second) << name << " changed";
        } else {
            ++newFiles;
            EXPECT_EQ(bytes, written) << name << " is not the whole new file";
        }
    }
    EXPECT_LE(newFiles, 1);
}

// Runs `write` once per call it makes, failing that call; `write` returns whether it told of a
// failure (besides a warning or error line, which counts too), and `check` looks at the files
// after each run.
void FailEachCallInTurn(const std::function<bool()>& write, const std::function<void()>& reset,
                        const std::function<void()>& check) {
    int callCount = 0;
    {
        reset();
        const FileCallFaults counting;
        const LogCapture log;
        ASSERT_FALSE(write()) << "a clean write tells of no failure";
        ASSERT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
        callCount = static_cast<int>(counting.Calls().size());
    }
    ASSERT_GT(callCount, 4);
    for (const int error : {EIO, ENOSPC}) {
        for (int failing = 1; failing <= callCount; ++failing) {
            SCOPED_TRACE("call " + std::to_string(failing) + " of " + std::to_string(callCount) + " fails with " +
                         std::to_string(error));
            reset();
            bool told = false;
            {
                const FileCallFaults faults(failing, error);
                const LogCapture log;
                told = write() || log.Count(LogLevel::Warning) + log.Count(LogLevel::Error) > 0;
                EXPECT_TRUE(faults.HasFailed());
            }
            EXPECT_TRUE(told) << "the failure is told";
            check();
        }
    }
}

TEST(FileCallFaultTest, ASettingsWriteKeepsTheOldFileOrWritesTheNewOneWhole) {
    Log::SetStandardErrorEnabled(false);
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / std::string(SettingsStore::FileName);
    const std::string oldText = SettingsStore::FormatFile({{"counter", 1}});
    const std::string newText = SettingsStore::FormatFile({{"counter", 2}});
    // The store writes on its own thread and tells of a failure in its log; Save() waits for it.
    FailEachCallInTurn([&] {
                           SettingsStore store(folder.Path());
                           store.SetInt("counter", 2);
                           store.Save();
                           return false;
                       },
                       [&] { folder.Write(std::string(SettingsStore::FileName), oldText); },
                       [&] {
                           const Contents after = ContentsOf(folder.Path());
                           EXPECT_EQ(after.size(), 1u) << "nothing but the settings file is left";
                           const Bytes now = ReadBytes(file);
                           EXPECT_TRUE(now == Bytes(oldText.begin(), oldText.end()) ||
                                       now == Bytes(newText.begin(), newText.end()));
                       });
    Log::SetStandardErrorEnabled(true);
}

TEST(FileCallFaultTest, APictureSaveKeepsEveryOldPictureAndWritesEachCopyWholeOrNotAtAll) {
    Log::SetStandardErrorEnabled(false);
    const TemporaryFolder folder;
    auto picture = std::make_shared<Texture>(64, 48);
    std::ranges::fill(picture->MutablePixels(), 0x7b);
    const Bytes png = EncodePng(*picture, {.channels = PngChannels::Rgb});
    const std::string gallery = (folder.Path() / "gallery").string() + "/";
    const PictureSaveRequest request{.picture = picture,
                                     .dataFolder = folder.Path() / "data",
                                     .directoryName = "Pelmora",
                                     .pictureName = "same-second",
                                     .galleryFolder = gallery};
    const fs::path privateFolder = folder.Path() / "data" / "Pelmora";
    const fs::path galleryFolder = gallery + "Pelmora";
    // An earlier picture of the same second in both folders, which no fault may touch.
    const Contents before{{"same-second.png", Bytes(300, 0x11)}};
    FailEachCallInTurn([&] { return !PictureWriter::Write(request).failure.empty(); },
                       [&] {
                           fs::remove_all(privateFolder);
                           fs::remove_all(galleryFolder);
                           folder.Write("data/Pelmora/same-second.png", std::string(300, 0x11));
                           folder.Write("gallery/Pelmora/same-second.png", std::string(300, 0x11));
                       },
                       [&] {
                           ExpectOldKeptOrNewWhole(privateFolder, before, png);
                           ExpectOldKeptOrNewWhole(galleryFolder, before, png);
                       });
    Log::SetStandardErrorEnabled(true);
}

// A power cut loses what is not on disk: the bytes must be flushed before the rename makes them
// the file, and the folder after it, or the new name may vanish while the old one is gone.
TEST(FileCallFaultTest, EveryWriteFlushesTheBytesThenRenamesThenFlushesTheFolder) {
    const TemporaryFolder folder;
    const Bytes bytes(10000, 0x42);
    const std::vector<std::pair<const char*, std::function<FileWriteResult()>>> writes{
        {"replace", [&] { return DurableFile::Replace(folder.Path() / "replaced", bytes); }},
        {"free name", [&] {
             return DurableFile::CreateUnderFreeName(folder.Path(), [](int attempt) { return "named-" + std::to_string(attempt); }, 5,
                                                     bytes);
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const FileCallFaults recording;
        ASSERT_TRUE(write());
        std::vector<FileCall> calls = recording.Calls();
        // Several writes may carry the bytes; one stands for them all.
        calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
        const FileCall placement = name == std::string("replace") ? FileCall::Rename : FileCall::RenameNoReplace;
        EXPECT_EQ(calls, (std::vector<FileCall>{FileCall::Create, FileCall::Lock, FileCall::Write, FileCall::Sync, placement,
                                                FileCall::OpenFolder, FileCall::SyncFolder, FileCall::Close}));
    }
}

}  // namespace
}  // namespace pelmora
