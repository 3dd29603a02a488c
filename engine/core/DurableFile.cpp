#include "engine/core/DurableFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/DurableFolder.h"
#include "engine/core/FileCalls.h"
#include "engine/core/FileDescriptor.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryMark = ".tmp-";

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

FileWriteResult Failure(std::string reason, int error) {
    return FileWriteResult{.succeeded = false, .reason = std::move(reason), .error = error};
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks since boot. Together
// with the pid it names one process of this boot.
std::optional<std::uint64_t> StartTime(const std::string& processFolder) {
    std::ifstream file(processFolder + "/stat");
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    const std::string line = text.str();
    // The command name may hold spaces and parentheses; the fields after its last ')' do not.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index < 22) continue;
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::uint64_t OwnStartTime() {
    static const std::uint64_t startTime = StartTime("/proc/self").value_or(0);
    return startTime;
}

// The numbers after the last ".tmp-": pid, [start time,] count.
std::optional<std::vector<std::uint64_t>> TemporaryNumbers(std::string_view fileName) {
    const std::size_t mark = fileName.rfind(temporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::string_view rest = fileName.substr(mark + temporaryMark.size());
    std::vector<std::uint64_t> numbers;
    while (true) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc() || end == rest.data()) return std::nullopt;
        numbers.push_back(value);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (rest.empty()) break;
        if (rest.front() != '-') return std::nullopt;
        rest.remove_prefix(1);
    }
    if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
    return numbers;
}

// Whether the process that wrote a temporary may still be running. Without a start time in the
// name (earlier builds), any process with that pid counts.
bool OwnerMayBeRunning(const std::vector<std::uint64_t>& numbers) {
    const std::uint64_t pid = numbers.front();
    if (pid == 0 || pid > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) return false;
    if (OwnStartTime() == 0) {
        // No /proc to ask: only a process that is certainly gone is taken for gone.
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    }
    const std::optional<std::uint64_t> startTime = StartTime("/proc/" + std::to_string(pid));
    if (!startTime) return false;
    return numbers.size() == 2 || *startTime == numbers[1];
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes, std::string_view path) {
    while (!bytes.empty()) {
        const ssize_t written = FileCalls::Write(descriptor, bytes.data(), bytes.size(), path);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncRetrying(int descriptor, std::string_view path) {
    while (FileCalls::Sync(descriptor, path) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Moves the finished temporary to its final name; true when it is there. On false, `result`
// says why and the temporary is still to be removed.
using Placement = std::function<bool(const std::string& temporary, FileWriteResult& result)>;

// The one durable write: temporary, lock, bytes, fsync, placement, folder fsync, close.
FileWriteResult WriteDurably(const fs::path& folder, const std::string& baseName, std::span<const std::uint8_t> bytes,
                             const Placement& place) {
    const std::string temporary = (folder / DurableFile::TemporaryName(baseName)).string();
    FileDescriptor file(FileCalls::Create(temporary));
    if (file.Get() < 0) return Failure("cannot create " + temporary + ": " + ErrorText(errno), errno);

    FileWriteResult result;
    const auto fail = [&](std::string_view step) {
        result = Failure(std::string(step) + " " + temporary + ": " + ErrorText(errno), errno);
    };
    // The lock tells a starting instance that this temporary is being written, not abandoned.
    // It is held until the file has its final name.
    if (FileCalls::Lock(file.Get(), temporary) != 0) {
        fail("cannot lock");
    } else if (!WriteAll(file.Get(), bytes, temporary)) {
        fail("cannot write");
    } else if (!SyncRetrying(file.Get(), temporary)) {
        fail("cannot flush");
    } else if (place(temporary, result)) {
        result.succeeded = true;
    }
    if (!result.succeeded) {
        FileCalls::Unlink(temporary);
        return result;
    }

    // The rename is durable only once the folder entry is on disk. The file is in place by now,
    // so what fails from here on is a warning, not a lost write.
    if (const std::optional<std::string> problem = MakeFolderDurable(folder)) {
        result.warning = "the folder " + folder.string() + " could not be flushed: " + *problem;
    }
    if (FileCalls::Close(file.Release(), result.path.string()) != 0 && result.warning.empty()) {
        result.warning = "closing " + result.path.string() + " failed: " + ErrorText(errno);
    }
    return result;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Moves `from` to `to` unless `to` exists, in one step. Filesystems without a no-replace
// rename get a hard link, which fails on an existing name as well.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (FileCalls::RenameNoReplace(from, to) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (FileCalls::Link(from, to) != 0) return errno;
    FileCalls::Unlink(from);
    return 0;
}

}  // namespace

namespace DurableFile {

FileWriteResult Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteDurably(FolderOf(path), path.filename().string(), bytes,
                        [&path](const std::string& temporary, FileWriteResult& result) {
                            if (FileCalls::Rename(temporary, path.string()) != 0) {
                                result = Failure("cannot rename " + temporary + " to " + path.string() + ": " +
                                                     ErrorText(errno),
                                                 errno);
                                return false;
                            }
                            result.path = path;
                            return true;
                        });
}

FileWriteResult CreateUnderFreeName(const fs::path& folder, const std::function<std::string(int)>& nameFor, int attempts,
                                    std::span<const std::uint8_t> bytes) {
    return WriteDurably(folder, nameFor(1), bytes, [&](const std::string& temporary, FileWriteResult& result) {
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            const fs::path candidate = folder / nameFor(attempt);
            const int error = MoveWithoutReplacing(temporary, candidate.string());
            if (error == 0) {
                result.path = candidate;
                return true;
            }
            if (error != EEXIST) {
                result = Failure("cannot move " + temporary + " to " + candidate.string() + ": " + ErrorText(error), error);
                return false;
            }
        }
        result = Failure("every name from " + (folder / nameFor(1)).string() + " to " +
                             (folder / nameFor(attempts)).string() + " is taken",
                         EEXIST);
        return false;
    });
}

std::string TemporaryName(const std::string& finalName) {
    static std::atomic<std::uint64_t> nextCount{0};
    return finalName + std::string(temporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(OwnStartTime()) +
           "-" + std::to_string(nextCount.fetch_add(1));
}

bool IsTemporaryName(std::string_view fileName) { return TemporaryNumbers(fileName).has_value(); }

int RemoveAbandonedTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        const std::string path = entry.path().string();
        const auto numbers = TemporaryNumbers(entry.path().filename().string());
        if (!numbers || OwnerMayBeRunning(*numbers)) continue;
        FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (file.Get() < 0) continue;
        // A writer in another pid namespace looks gone from here; its lock still tells.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat opened{};
        struct stat named{};
        // Still the file we locked: never a newer one that took the name meanwhile.
        if (::fstat(file.Get(), &opened) != 0 || ::lstat(path.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev || !S_ISREG(named.st_mode)) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace DurableFile

}  // namespace pelmora
