#include "engine/core/DurableFolder.h"

#include <cerrno>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pelmora {

#ifdef __EMSCRIPTEN__

std::optional<std::string> MakeFolderDurable(const std::filesystem::path&) {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.persistDataFolder) Module.persistDataFolder();
    });
    return std::nullopt;
}

#else

std::optional<std::string> MakeFolderDurable(const std::filesystem::path& folder) {
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return std::error_code(errno, std::generic_category()).message();
    int result = 0;
    while ((result = ::fsync(directory)) != 0 && errno == EINTR) {
    }
    const int error = errno;
    ::close(directory);
    if (result != 0) return std::error_code(error, std::generic_category()).message();
    return std::nullopt;
}

#endif

}  // namespace pelmora
