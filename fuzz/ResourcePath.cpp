// Feeds arbitrary text to the resource-path check; every path it accepts must stay under the
// root once joined and normalised.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/resources/ResourcePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    if (pelmora::ResourcePath::Problem(path)) return 0;
    if (path.size() > pelmora::ResourcePath::MaximumPathLength) __builtin_trap();
    const std::filesystem::path root = "/game/assets";
    const std::filesystem::path joined = (root / std::filesystem::path(path)).lexically_normal();
    if (!pelmora::ResourcePath::IsUnder(root, joined) || joined == root) __builtin_trap();
    return 0;
}
