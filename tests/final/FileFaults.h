#pragma once
// Storage faults on demand, for the saving tests.
//
// SmallDisk: a folder with room for only `capacity` bytes: a small tmpfs when this process may
// mount one, else a file-size limit on the process (writes past it fail as on a full disk).
// WithoutFileRights: while it lives, this thread loses the capabilities that let root ignore
// file modes, so a read-only folder is read-only for the test too.

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>

namespace pelmora {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t capacity);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::filesystem::path& Folder() const { return folder; }
    bool IsMounted() const { return isMounted; }

private:
    std::filesystem::path folder;
    bool isMounted = false;
    rlimit previousLimit{};
};

class WithoutFileRights {
public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

private:
    unsigned previousEffective[2]{};
};

}  // namespace pelmora
