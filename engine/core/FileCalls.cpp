/*
 * Every wrapper here first asks Refused whether the installed observer wants the call to fail, and
 * makes the system call only if not. A refusal looks like a real failure, -1 with errno set, so
 * callers need one error path for both. Close is the exception: it closes the descriptor even when
 * refused. The observer pointer is the only state the wrappers share.
 */
#include "engine/core/FileCalls.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Portability.h"

namespace pelmora {
namespace {

std::atomic<FileCallObserver*> currentObserver{nullptr};

// True when the observer fails the call; errno then holds its error.
bool Refused(FileCall call, std::string_view path) {
    // Loaded once, so the null check and the call use the same pointer even if SetObserver runs in
    // between.
    FileCallObserver* observer = currentObserver.load();
    if (observer == nullptr) return false;
    const int error = observer->Before(call, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

}  // namespace

std::string_view FileCallName(FileCall call) {
    switch (call) {
        case FileCall::Create: return "create";
        case FileCall::Lock: return "lock";
        case FileCall::Write: return "write";
        case FileCall::Sync: return "fsync";
        case FileCall::Close: return "close";
        case FileCall::Rename: return "rename";
        case FileCall::RenameNoReplace: return "rename-noreplace";
        case FileCall::Link: return "link";
        case FileCall::Unlink: return "unlink";
        case FileCall::OpenFolder: return "open-folder";
        case FileCall::SyncFolder: return "fsync-folder";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about a missing one.
    return "unknown";
}

namespace FileCalls {

void SetObserver(FileCallObserver* observer) { currentObserver.store(observer); }

// O_EXCL makes an existing path fail with EEXIST instead of being opened; the umask can narrow
// 0644.
int Create(const std::string& path) {
    if (Refused(FileCall::Create, path)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

// Blocks while another open file description holds a lock on the file.
int Lock(int descriptor, std::string_view path) {
    if (Refused(FileCall::Lock, path)) return -1;
    return ::flock(descriptor, LOCK_EX);
}

// May write fewer than count bytes, so the caller has to compare the result and continue with the
// rest.
ssize_t Write(int descriptor, const void* bytes, std::size_t count, std::string_view path) {
    if (Refused(FileCall::Write, path)) return -1;
    return ::write(descriptor, bytes, count);
}

int Sync(int descriptor, std::string_view path) {
    if (Refused(FileCall::Sync, path)) return -1;
    return ::fsync(descriptor);
}

int Close(int descriptor, std::string_view path) {
    // A failed close still frees the descriptor on Linux, so a refused one is closed all the same.
    if (Refused(FileCall::Close, path)) {
        // The real close may overwrite errno, so the observer's error is kept and put back.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return ::close(descriptor);
}

// The observer sees only the destination path, as in RenameNoReplace and Link.
int Rename(const std::string& from, const std::string& to) {
    if (Refused(FileCall::Rename, to)) return -1;
    return ::rename(from.c_str(), to.c_str());
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (Refused(FileCall::RenameNoReplace, to)) return -1;
    return portable::RenameWithoutReplacing(from.c_str(), to.c_str());
}

// Unlike Rename, fails with EEXIST when the destination exists.
int Link(const std::string& from, const std::string& to) {
    if (Refused(FileCall::Link, to)) return -1;
    return ::link(from.c_str(), to.c_str());
}

int Unlink(const std::string& path) {
    if (Refused(FileCall::Unlink, path)) return -1;
    return ::unlink(path.c_str());
}

int OpenFolder(const std::string& path) {
    if (Refused(FileCall::OpenFolder, path)) return -1;
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Syncing the folder makes its entries durable, such as a new name after a rename; Sync on the
// file alone does not guarantee that.
int SyncFolder(int descriptor, std::string_view path) {
    if (Refused(FileCall::SyncFolder, path)) return -1;
    return ::fsync(descriptor);
}

}  // namespace FileCalls

}  // namespace pelmora
