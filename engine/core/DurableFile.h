#pragma once
// Files written so that a crash or a full disk at any moment leaves the old contents or the
// new ones, never a mix, and never a stray file for good:
//   the bytes go to a temporary beside the final name, which the writer keeps locked, then
//   fsync, rename into place, fsync of the folder, so the new name survives a power cut too.
// A killed writer leaves its temporary behind; RemoveAbandonedTemporaries clears those of
// writers that are gone and never touches one a running process is still writing. Temporaries
// are named "<name>.tmp-<pid>-<start time>-<count>": the writer's process and when it started,
// so a pid reused by another process is not taken for the writer.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pelmora {

struct FileWriteResult {
    bool succeeded = false;
    std::string reason{};  // why the write failed; empty on success
    int error = 0;  // the errno of the call that failed
    // Set when the file is in place but its folder entry could not be flushed or the file not
    // closed cleanly: written, though a power cut now might still lose it.
    std::string warning{};
    std::filesystem::path path{};  // where the bytes went

    explicit operator bool() const { return succeeded; }
};

namespace DurableFile {

// Replaces `path` whole with `bytes`; the folder must exist.
FileWriteResult Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Writes `bytes` under the first of nameFor(1), nameFor(2), ... nameFor(attempts) that no file in
// `folder` holds yet, never replacing one, also against other processes writing there.
FileWriteResult CreateUnderFreeName(const std::filesystem::path& folder, const std::function<std::string(int)>& nameFor,
                                    int attempts, std::span<const std::uint8_t> bytes);

// Removes from `folder` the temporaries of writers no longer running; returns how many.
int RemoveAbandonedTemporaries(const std::filesystem::path& folder);

// The name this process gives the temporary of `finalName` (a new one at every call).
std::string TemporaryName(const std::string& finalName);

// A temporary's name as the writers above give it (earlier builds' two-number form included).
bool IsTemporaryName(std::string_view fileName);

}  // namespace DurableFile

}  // namespace pelmora
