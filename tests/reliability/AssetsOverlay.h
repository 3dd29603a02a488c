#pragma once
// A throw-away assets folder for feeding bad data to real scenes. Every shipped file is hard
// linked (copied where links cannot be made) into <scratch>/assets, so a test replaces one file
// and the rest of the game looks as shipped. The scratch folder around the root holds what lies
// outside assets/: a canary sheet the game must never read.

#include <filesystem>
#include <string>
#include <string_view>

namespace pelmora {

class AssetsOverlay {
public:
    // Sprites of the canary sheet are named "canary_<n>", so a picture taken from it is plain to see.
    static constexpr std::string_view canarySpritePrefix = "canary_";

    AssetsOverlay();
    AssetsOverlay(const AssetsOverlay&) = delete;
    AssetsOverlay& operator=(const AssetsOverlay&) = delete;
    ~AssetsOverlay();

    // The assets root to hand to the harness.
    const std::filesystem::path& Root() const { return root; }
    // The folder that holds the root; the canary sheet is "canary" (.png and .json) in it.
    const std::filesystem::path& Outside() const { return scratch; }

    // The bytes of a shipped file, to change a copy of it.
    static std::string ShippedText(std::string_view relativePath);
    // Writes one file under the root; the shipped file it was linked to stays as it was.
    void Replace(std::string_view relativePath, std::string_view bytes) const;
    // A symbolic link under the root pointing at `target`.
    void Link(std::string_view relativePath, const std::filesystem::path& target) const;

private:
    std::filesystem::path scratch;
    std::filesystem::path root;
};

}  // namespace pelmora
