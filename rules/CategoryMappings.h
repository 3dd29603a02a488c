#pragma once
// A salon's group-to-category list as the content team writes it:
//   {"categoriesMappings": [{"categoryName": "Hair", "index": 0}, ...]}
// The file is edited by hand, so a group number that is a fraction or out of range refuses the
// whole list rather than being cast into some other group.

#include "rules/CategoryIndex.h"
#include "rules/TextFields.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace pelmora {

class CategoryMappings {
public:
    // The entries in file order, or why the text is not such a list.
    static ParseOutcome<std::vector<CategoryIndex>> Parse(std::string_view text);
    // The text as a JSON document, or where it stops being JSON.
    static ParseOutcome<nlohmann::json> ParseDocument(std::string_view text);
    // The same from a document already parsed, for files that hold more than the mappings.
    static ParseOutcome<std::vector<CategoryIndex>> Read(const nlohmann::json& document);
};

}  // namespace pelmora
