#include "engine/resources/ResourcePath.h"

#include <algorithm>
#include <system_error>

namespace pelmora {

std::optional<std::string> ResourcePath::Problem(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.size() > MaximumPathLength) {
        return "path longer than " + std::to_string(MaximumPathLength) + " bytes";
    }
    if (path.find('\0') != std::string_view::npos) return "NUL byte in path";
    if (path.find('\\') != std::string_view::npos) return "backslash in path";
    if (path.front() == '/') return "absolute path";

    std::size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" start becomes 2, equal to the size, and the
    // last round sees an empty component.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (component.empty()) return "empty path component";
        if (component == "..") return "'..' component";
        // "." is harmless to the file system but would give one file two cache keys.
        if (component == ".") return "'.' component";
        if (component.size() > MaximumComponentLength) {
            return "path component longer than " + std::to_string(MaximumComponentLength) + " bytes";
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool ResourcePath::IsUnder(const std::filesystem::path& canonicalRoot, const std::filesystem::path& candidate) {
    // Component-wise, so "/game/assets-old" is not taken to be inside "/game/assets".
    auto rootPart = canonicalRoot.begin();
    auto candidatePart = candidate.begin();
    for (; rootPart != canonicalRoot.end(); ++rootPart, ++candidatePart) {
        if (rootPart->empty()) continue;  // a trailing separator of the root
        // The end test comes first: a candidate shorter than the root has no component left to
        // read.
        if (candidatePart == candidate.end() || *rootPart != *candidatePart) return false;
    }
    return true;
}

ResourcePath::Lookup ResourcePath::Find(const std::filesystem::path& canonicalRoot,
                                        std::string_view relativePath) {
    std::error_code error;
    const std::filesystem::path joined = canonicalRoot / std::filesystem::path(relativePath);
    // canonical() needs the file to exist, which is also the "is it there" question.
    const std::filesystem::path resolved = std::filesystem::canonical(joined, error);
    if (error == std::errc::permission_denied) return {.outcome = Lookup::Outcome::Forbidden, .file = {}};
    if (error) return {};
    if (!IsUnder(canonicalRoot, resolved)) return {.outcome = Lookup::Outcome::Escapes, .file = {}};
    // Anything else that is there (a folder, a pipe, a device) is found, so that the read
    // refuses it with its reason rather than calling it missing.
    return {.outcome = Lookup::Outcome::Found, .file = resolved};
}

}  // namespace pelmora
