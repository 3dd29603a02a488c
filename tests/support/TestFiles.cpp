/*
 * Reads whole files into memory and makes uniquely named folders; a missing file gives an empty
 * result, while a folder that cannot be made throws.
 */
#include "tests/support/TestFiles.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <stdlib.h>

namespace pelmora {

std::string ReadText(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps just what was read: nothing if the file did not open, less if it shrank after its size
    // was taken.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the six X in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

}  // namespace pelmora
