#include "engine/resources/FileReader.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__ANDROID__)
#include <SDL.h>
#endif

#include "engine/core/FileDescriptor.h"

namespace pelmora {
namespace {

FileRead TooLarge(std::uintmax_t size, std::uintmax_t limit) {
    return {.bytes = std::nullopt,
            .failure = std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed",
            .isTooLarge = true};
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

#if defined(__ANDROID__)
struct RwCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// An asset packed inside the APK: SDL reads it from the package, where no pipe or device can be.
FileRead ReadPackedAsset(const std::filesystem::path& file, std::uintmax_t limit) {
    const std::unique_ptr<SDL_RWops, RwCloser> stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) return {.bytes = std::nullopt, .failure = SDL_GetError()};
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) return {.bytes = std::nullopt, .failure = std::string("cannot tell its size: ") + SDL_GetError()};
    if (static_cast<std::uintmax_t>(size) > limit) return TooLarge(static_cast<std::uintmax_t>(size), limit);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t read = SDL_RWread(stream.get(), bytes.data() + filled, 1, bytes.size() - filled);
        if (read == 0) break;
        filled += read;
    }
    char extra = 0;
    if (filled != bytes.size() || SDL_RWread(stream.get(), &extra, 1, 1) != 0) {
        return {.bytes = std::nullopt, .failure = "read failed"};
    }
    return {.bytes = std::move(bytes), .failure = {}};
}
#endif

}  // namespace

FileRead FileReader::ReadAll(const std::filesystem::path& file, std::uintmax_t limit) {
#if defined(__ANDROID__)
    if (file.is_relative()) return ReadPackedAsset(file, limit);
#endif
    // Non-blocking: opening a named pipe with no writer must not wait for one.
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (descriptor.Get() < 0) {
        const int error = errno;
        return {.bytes = std::nullopt, .failure = std::strerror(error), .isMissing = error == ENOENT};
    }
    struct stat status{};
    if (::fstat(descriptor.Get(), &status) != 0) {
        return {.bytes = std::nullopt, .failure = std::string("cannot tell what it is: ") + std::strerror(errno)};
    }
    if (!S_ISREG(status.st_mode)) {
        return {.bytes = std::nullopt, .failure = KindOf(status.st_mode) + ", not a regular file"};
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit) return TooLarge(size, limit);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t filled = 0;
    // One byte past the measured size tells a file that grew meanwhile.
    char extra = 0;
    while (true) {
        char* into = filled < bytes.size() ? bytes.data() + filled : &extra;
        const std::size_t wanted = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t count = ::read(descriptor.Get(), into, wanted);
        if (count < 0) {
            if (errno == EINTR) continue;
            return {.bytes = std::nullopt, .failure = std::string("read failed: ") + std::strerror(errno)};
        }
        if (count == 0) break;
        if (filled >= bytes.size()) return {.bytes = std::nullopt, .failure = "it grew while it was read"};
        filled += static_cast<std::size_t>(count);
    }
    if (filled != bytes.size()) return {.bytes = std::nullopt, .failure = "it shrank while it was read"};
    return {.bytes = std::move(bytes), .failure = {}};
}

}  // namespace pelmora
