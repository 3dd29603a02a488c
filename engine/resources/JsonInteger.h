#pragma once
// Whole numbers in hand-written JSON files. A fraction or a value outside int's range is no int
// at all, where get<int>() would truncate it, wrap it or, for a huge float, be undefined.

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace pelmora {

std::optional<int> JsonInteger(const nlohmann::json& value);

}  // namespace pelmora
