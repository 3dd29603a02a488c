#pragma once
// The face-paint salon's catalogue mapping file (Catalogue/facePaintMappings.json): its groups,
// as every salon's mapping file has them, and the designs it leaves out of a category:
//   {"categoriesMappings": [...], "texturesToExclude": [{"categoryName": "...", "textureName": ["..."]}]}

#include <string_view>
#include <vector>

#include "rules/CategoryIndex.h"
#include "rules/ExcludeItems.h"
#include "rules/TextFields.h"

namespace pelmora {

struct FacePaintMappings {
    std::vector<CategoryIndex> categoriesMappings;
    std::vector<ExcludeItems> texturesToExclude;

    // Both lists, or why the text is not such a file.
    static ParseOutcome<FacePaintMappings> Parse(std::string_view text);
};

}  // namespace pelmora
