/*
 * Flushes a folder's entries through a descriptor of the folder, or in a browser build asks the
 * page to store them.
 */
#include "engine/core/DurableFolder.h"

#include <cerrno>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include "engine/core/FileCalls.h"
#include "engine/core/FileDescriptor.h"
#endif

namespace pelmora {

#ifdef __EMSCRIPTEN__

std::optional<std::string> MakeFolderDurable(const std::filesystem::path&) {
    // Queued on the main thread without waiting, so nullopt here means only that the page was
    // asked.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.persistDataFolder) Module.persistDataFolder();
    });
    return std::nullopt;
}

#else

std::optional<std::string> MakeFolderDurable(const std::filesystem::path& folder) {
    const FileDescriptor directory(FileCalls::OpenFolder(folder.string()));
    if (directory.Get() < 0) return std::error_code(errno, std::generic_category()).message();
    while (FileCalls::SyncFolder(directory.Get(), folder.string()) != 0) {
        // A signal can interrupt the flush, so EINTR tries again.
        if (errno != EINTR) return std::error_code(errno, std::generic_category()).message();
    }
    return std::nullopt;
}

#endif

}  // namespace pelmora
