#pragma once
// Ties a group number of a salon's group buttons to a catalogue category. A salon's list of
// them is ordered so that the entry at position g has `index` g.

#include <string>

namespace pelmora {

struct CategoryIndex {
    std::string categoryName;
    int index = 0;

    bool operator==(const CategoryIndex&) const = default;
};

}  // namespace pelmora
