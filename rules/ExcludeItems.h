#pragma once
// Textures the face-paint salon leaves out of one category when it reads its catalogue.

#include <string>
#include <vector>

namespace pelmora {

struct ExcludeItems {
    std::string categoryName;
    std::vector<std::string> textureName;

    bool operator==(const ExcludeItems&) const = default;
};

}  // namespace pelmora
