#pragma once
// The desktop user's pictures folder as the XDG user-dirs settings name it: the desktop's gallery.

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

class XdgPicturesFolder {
public:
    // The value of the last XDG_PICTURES_DIR line of a user-dirs.dirs text, with a leading $HOME
    // expanded; nothing when the line is absent or names a relative path.
    static std::optional<std::string> ParseUserDirs(std::string_view userDirsText, std::string_view home);

    // The pictures folder ending with "/": from $configHome/user-dirs.dirs (configHome empty or
    // relative means home/.config), else home/Pictures. Empty when home is not an absolute path.
    static std::string Resolve(std::string_view home, std::string_view configHome);
};

}  // namespace pelmora
