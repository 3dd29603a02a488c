#include "engine/resources/FileReader.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <SDL.h>

namespace pelmora {
namespace {

struct RwCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

}  // namespace

FileRead FileReader::ReadAll(const std::filesystem::path& file, std::uintmax_t limit) {
    errno = 0;
    const std::unique_ptr<SDL_RWops, RwCloser> stream(SDL_RWFromFile(file.c_str(), "rb"));
    // SDL's own text only says "Couldn't open"; the C library's reason tells a missing file
    // from one the player may not read.
    const int openError = errno;
    if (!stream) return {.bytes = std::nullopt, .failure = openError != 0 ? std::strerror(openError) : SDL_GetError()};
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) return {.bytes = std::nullopt, .failure = std::string("cannot tell its size: ") + SDL_GetError()};
    if (static_cast<std::uintmax_t>(size) > limit) {
        return {.bytes = std::nullopt,
                .failure = std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed",
                .isTooLarge = true};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t read = SDL_RWread(stream.get(), bytes.data() + filled, 1, bytes.size() - filled);
        if (read == 0) break;
        filled += read;
    }
    // A file that shrank or grew while it was read is not the file that was measured.
    char extra = 0;
    if (filled != bytes.size() || SDL_RWread(stream.get(), &extra, 1, 1) != 0) {
        return {.bytes = std::nullopt, .failure = "read failed"};
    }
    return {.bytes = std::move(bytes), .failure = {}};
}

}  // namespace pelmora
