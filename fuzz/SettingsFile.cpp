// Feeds arbitrary bytes to the settings-file reader; whatever it accepts must write back and
// read again to the same values. Inputs starting with '{' are framed with a valid header and
// checksum first, so the fuzzer also reaches the value checks behind the checksum.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <libdeflate.h>

#include "engine/core/SettingsStore.h"

namespace {

std::string Framed(std::string_view values) {
    std::string body = "pelmora-settings 1\n" + std::string(values) + "\n";
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", libdeflate_crc32(0, body.data(), body.size()));
    return body + "crc32 " + digits + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = input.starts_with('{') ? Framed(input) : std::string(input);
    const auto parsed = pelmora::SettingsStore::ParseFile(bytes);
    if (!parsed.IsValid()) return 0;
    const auto again = pelmora::SettingsStore::ParseFile(pelmora::SettingsStore::FormatFile(parsed.values));
    if (!again.IsValid() || again.values != parsed.values) __builtin_trap();
    return 0;
}
