/*
 * Sets up a storage fault in a constructor and takes it back in the matching destructor, so each
 * fault lasts as long as its object. The disk side uses one of two mechanisms and remembers in
 * isMounted which one the destructor has to undo. The rights side makes the capability syscalls
 * directly and keeps the old effective words for restoring.
 */
#include "tests/final/FileFaults.h"

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace pelmora {
namespace {

// Version 3 of the capability interface splits 64 bits into two 32-bit words, hence two data
// entries. Pid 0 in the header means the calling thread.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

Capabilities ReadCapabilities() {
    Capabilities capabilities;
    if (syscall(SYS_capget, &capabilities.header, capabilities.data) != 0) throw std::runtime_error("capget failed");
    return capabilities;
}

}  // namespace

SmallDisk::SmallDisk(const std::filesystem::path& diskFolder, std::size_t capacity) : folder(diskFolder) {
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(capacity);
    isMounted = mount("pelmora-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (isMounted) return;
    // Past the limit a write fails with EFBIG instead of killing the process with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    const rlimit small{.rlim_cur = capacity, .rlim_max = previousLimit.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) throw std::runtime_error("cannot limit the file size");
}

SmallDisk::~SmallDisk() {
    if (isMounted) {
        // A lazy unmount detaches the folder even while a file in it is still open.
        umount2(folder.c_str(), MNT_DETACH);
    } else {
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, SIG_DFL);
    }
}

WithoutFileRights::WithoutFileRights() {
    Capabilities capabilities = ReadCapabilities();
    previousEffective[0] = capabilities.data[0].effective;
    previousEffective[1] = capabilities.data[1].effective;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // All three capability numbers are below 32, so their bits lie in the first word:
        // CAP_FOWNER is 3, which clears 1u << 3, or 8.
        capabilities.data[0].effective &= ~(1u << capability);
    }
    if (syscall(SYS_capset, &capabilities.header, capabilities.data) != 0) throw std::runtime_error("capset failed");
}

WithoutFileRights::~WithoutFileRights() {
    // The permitted set was never touched, so raising the effective set back cannot fail.
    Capabilities capabilities;
    syscall(SYS_capget, &capabilities.header, capabilities.data);
    capabilities.data[0].effective = previousEffective[0];
    capabilities.data[1].effective = previousEffective[1];
    syscall(SYS_capset, &capabilities.header, capabilities.data);
}

}  // namespace pelmora
