// Input: a user-dirs.dirs file, whose pictures folder is the desktop's gallery.
#include "fuzz/FuzzSupport.h"
#include "platform/host/XdgPicturesFolder.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> folder =
        XdgPicturesFolder::ParseUserDirs(std::string_view(reinterpret_cast<const char*>(data), size), "/home/ann");
    // Saving would land wherever the game runs from a relative folder.
    if (folder) Require(!folder->empty() && folder->front() == '/');
    return 0;
}
}  // namespace pelmora
