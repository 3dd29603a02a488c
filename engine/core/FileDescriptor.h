#pragma once
// An open file descriptor that is closed on every path that has not let go of it.

#include <utility>

#include <unistd.h>

namespace pelmora {

class FileDescriptor {
public:
    explicit FileDescriptor(int openedDescriptor) : descriptor(openedDescriptor) {}
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor; }
    // Hands the descriptor to a caller that closes it itself (and wants close's result).
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

}  // namespace pelmora
