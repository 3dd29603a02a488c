/*
 * Gives a test its own copy of the shipped assets, in which single files can be replaced or turned
 * into symbolic links. The constructor fills a scratch folder with hard links where it can, and
 * puts a marked sprite sheet beside the assets folder, outside its root. Replace and Link remove
 * the old entry before making the new one, and the destructor deletes the scratch folder.
 */
#include "tests/reliability/AssetsOverlay.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tests/support/Harness.h"

namespace pelmora {
namespace {

const std::filesystem::path shippedAssets = std::filesystem::path(PELMORA_SOURCE_DIR) / "assets";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The buffer takes the file's size up front, so a short read sets the stream's fail state and
    // throws below.
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(file)), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

AssetsOverlay::AssetsOverlay() : scratch(Harness::MakeDataFolder()), root(scratch / "assets") {
    std::error_code error;
    std::filesystem::copy(shippedAssets, root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links, error);
    if (error) {
        // Hard links fail across file systems, for one. The partly filled folder goes first, then
        // a real copy is made, which throws if it fails too.
        std::filesystem::remove_all(root);
        std::filesystem::copy(shippedAssets, root, std::filesystem::copy_options::recursive);
    }
    // A real sheet, so a path that reached it would load and show it.
    WriteFile(scratch / "canary.png", ReadFile(shippedAssets / "Items/Hats/hats.png"));
    std::string sheet = ReadFile(shippedAssets / "Items/Hats/hats.json");
    // The opening quote is part of the match, so only strings that begin with hats_ are renamed.
    std::string canaryName = "\"";
    canaryName += canarySpritePrefix;
    ReplaceAll(sheet, "\"hats_", canaryName);
    WriteFile(scratch / "canary.json", sheet);
}

AssetsOverlay::~AssetsOverlay() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

std::string AssetsOverlay::ShippedText(std::string_view relativePath) { return ReadFile(shippedAssets / relativePath); }

void AssetsOverlay::Replace(std::string_view relativePath, std::string_view bytes) const {
    const std::filesystem::path file = root / relativePath;
    // Unlinking first: writing through the hard link would change the shipped file.
    std::filesystem::remove(file);
    WriteFile(file, bytes);
}

void AssetsOverlay::Link(std::string_view relativePath, const std::filesystem::path& target) const {
    const std::filesystem::path link = root / relativePath;
    // Removes the entry itself, which must go because a symbolic link cannot be created over an
    // existing name.
    std::filesystem::remove(link);
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(target, link);
}

}  // namespace pelmora
