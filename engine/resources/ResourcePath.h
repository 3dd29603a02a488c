#pragma once
// Keeps every resource lookup inside the assets root. Paths come from catalogue texts and
// scene data, so a bad line must never reach a file outside the game's own art.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

class ResourcePath {
public:
    static constexpr std::size_t MaximumComponentLength = 255;
    static constexpr std::size_t MaximumPathLength = 1024;

    // Why the text is not a plain relative resource path, or nullopt when it is one.
    // Refused: empty text, an absolute path, "." or ".." components, empty components
    // ("a//b", a trailing "/"), NUL bytes, backslashes, over-long components or paths.
    static std::optional<std::string> Problem(std::string_view path);

    // The outcome of looking a checked path up under a root.
    struct Lookup {
        // Forbidden: a folder on the way may not be entered, so whether the file is there is unknown.
        enum class Outcome { Found, Missing, Escapes, Forbidden };
        Outcome outcome = Outcome::Missing;
        std::filesystem::path file;  // canonical, when found
    };

    // Looks up root / relativePath with symlinks resolved; a file that resolves outside
    // `canonicalRoot` escapes. Call only with a path that `Problem` accepted.
    static Lookup Find(const std::filesystem::path& canonicalRoot, std::string_view relativePath);

    // Whether `candidate` (canonical) is `canonicalRoot` or lies below it.
    static bool IsUnder(const std::filesystem::path& canonicalRoot, const std::filesystem::path& candidate);
};

}  // namespace pelmora
