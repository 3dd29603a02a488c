#include "platform/host/XdgPicturesFolder.h"

#include "engine/core/Log.h"
#include "engine/resources/FileReader.h"

namespace pelmora {
namespace {

constexpr std::string_view picturesKey = "XDG_PICTURES_DIR=";
constexpr std::string_view homeVariable = "$HOME";
// The real list is a few hundred bytes; anything near this is not one.
constexpr std::uintmax_t maximumUserDirsBytes = 64 * 1024;

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// The file is written as shell assignments: a double-quoted value with backslash escapes.
std::string Unquote(std::string_view value) {
    if (value.empty() || value.front() != '"') {
        const std::size_t end = value.find_first_of(" \t#");
        return std::string(value.substr(0, end));
    }
    std::string text;
    for (std::size_t index = 1; index < value.size() && value[index] != '"'; ++index) {
        if (value[index] == '\\' && index + 1 < value.size()) ++index;
        text.push_back(value[index]);
    }
    return text;
}

std::optional<std::string> ExpandHome(const std::string& path, std::string_view home) {
    if (path.starts_with(homeVariable)) {
        const std::string_view rest = std::string_view(path).substr(homeVariable.size());
        if (!rest.empty() && rest.front() != '/') return std::nullopt;  // $HOMEWORK is not $HOME
        return std::string(home) + std::string(rest);
    }
    if (IsAbsolute(path)) return path;
    return std::nullopt;
}

// A missing list is the usual case and says nothing; one that cannot be read is named.
std::optional<std::string> ReadFile(const std::string& path) {
    FileRead read = FileReader::ReadAll(path, maximumUserDirsBytes);
    if (!read.bytes && !read.isMissing) Log::Warning("cannot read " + path + ": " + read.failure + "; pictures go to the default folder");
    return std::move(read.bytes);
}

}  // namespace

std::optional<std::string> XdgPicturesFolder::ParseUserDirs(std::string_view userDirsText, std::string_view home) {
    std::optional<std::string> found;
    std::size_t lineStart = 0;
    while (lineStart <= userDirsText.size()) {
        std::size_t lineEnd = userDirsText.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = userDirsText.size();
        std::string_view line = userDirsText.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        const std::size_t firstVisible = line.find_first_not_of(" \t");
        if (firstVisible == std::string_view::npos) continue;
        line.remove_prefix(firstVisible);
        if (!line.starts_with(picturesKey)) continue;
        // Later assignments win, as they would when the shell reads the file.
        if (auto path = ExpandHome(Unquote(line.substr(picturesKey.size())), home)) found = std::move(path);
    }
    return found;
}

std::string XdgPicturesFolder::Resolve(std::string_view home, std::string_view configHome) {
    if (!IsAbsolute(home)) return {};
    const std::string configFolder = IsAbsolute(configHome) ? std::string(configHome) : std::string(home) + "/.config";
    std::string folder = std::string(home) + "/Pictures";
    if (const auto text = ReadFile(configFolder + "/user-dirs.dirs")) {
        if (auto configured = ParseUserDirs(*text, home)) folder = std::move(*configured);
    }
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace pelmora
