#pragma once
// A named, ordered list of catalogue items; its name is also its folder under "Items/" and the
// name the lock configuration and the video unlocks know it by.

#include "rules/Item.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

struct Category {
    std::string name;
    std::vector<Item> items;

    bool operator==(const Category&) const = default;
};

// Position of the first category with exactly this name. Salons that fall back to the first
// category take `.value_or(0)`, and must still check that the catalogue is not empty.
inline std::optional<std::size_t> FindCategory(const std::vector<Category>& categories, std::string_view name) {
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [name](const Category& category) { return category.name == name; });
    if (found == categories.end()) return std::nullopt;
    return static_cast<std::size_t>(found - categories.begin());
}

}  // namespace pelmora
