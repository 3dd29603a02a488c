#pragma once
// The system calls a durable file write makes, behind one seam: tests put an observer in front
// of them to fail any one call or to check the order they come in. Without an observer they go
// straight to the system.

#include <string>
#include <string_view>

#include <sys/types.h>

namespace pelmora {

enum class FileCall { Create, Lock, Write, Sync, Close, Rename, RenameNoReplace, Link, Unlink, OpenFolder, SyncFolder };

std::string_view FileCallName(FileCall call);

class FileCallObserver {
public:
    virtual ~FileCallObserver() = default;
    // Runs before every call; a nonzero result is the errno the call fails with, unmade.
    virtual int Before(FileCall call, std::string_view path) = 0;
};

namespace FileCalls {

// nullptr: no observer. The observer must outlive its use; tests set it around one write.
void SetObserver(FileCallObserver* observer);

// Each returns what its system call returns, with errno set on failure.
int Create(const std::string& path);
int Lock(int descriptor, std::string_view path);
ssize_t Write(int descriptor, const void* bytes, std::size_t count, std::string_view path);
int Sync(int descriptor, std::string_view path);
int Close(int descriptor, std::string_view path);
int Rename(const std::string& from, const std::string& to);
int RenameNoReplace(const std::string& from, const std::string& to);
int Link(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
int OpenFolder(const std::string& path);
int SyncFolder(int descriptor, std::string_view path);

}  // namespace FileCalls

}  // namespace pelmora
