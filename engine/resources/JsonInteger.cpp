/*
 * Accepts a JSON integer only when it fits an int: 2147483647 passes, while 2147483648, 3.0 and
 * "3" give nullopt.
 */
#include "engine/resources/JsonInteger.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace pelmora {

std::optional<int> JsonInteger(const nlohmann::json& value) {
    // Must come first: is_number_integer() is true for unsigned values too, and
    // 18446744073709551615 read as int64 would become -1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace pelmora
