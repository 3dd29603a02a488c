#pragma once
// Reading and making files in tests: a file's bytes or text, and a fresh folder of its own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// The whole file; empty when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

// A new empty folder under the system's temporary folder, named from the prefix and made unique;
// the caller removes it.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

}  // namespace pelmora
