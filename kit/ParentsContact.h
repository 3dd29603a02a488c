#pragma once
// Where parents reach us, named in the agreement. A placeholder domain until the studio's own
// support address is settled: change it here and nowhere else.

#include <string_view>

namespace pelmora {

inline constexpr std::string_view parentsContactAddress = "parents@pelmora.example";

}  // namespace pelmora
