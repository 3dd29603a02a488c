#include "salons/facepaint/FacePaintMappings.h"

#include <nlohmann/json.hpp>

#include "rules/CategoryMappings.h"

namespace pelmora {

ParseOutcome<FacePaintMappings> FacePaintMappings::Parse(std::string_view text) {
    ParseOutcome<nlohmann::json> document = CategoryMappings::ParseDocument(text);
    if (document.IsError()) return ParseOutcome<FacePaintMappings>::Failure(std::move(document.error));
    const nlohmann::json& json = *document.value;
    ParseOutcome<std::vector<CategoryIndex>> groups = CategoryMappings::Read(json);
    if (groups.IsError()) return ParseOutcome<FacePaintMappings>::Failure(std::move(groups.error));
    FacePaintMappings mappings{.categoriesMappings = std::move(*groups.value), .texturesToExclude = {}};
    try {
        for (const nlohmann::json& entry : json.at("texturesToExclude")) {
            mappings.texturesToExclude.push_back({.categoryName = entry.at("categoryName").get<std::string>(),
                                                  .textureName = entry.at("textureName").get<std::vector<std::string>>()});
        }
    } catch (const nlohmann::json::exception& error) {
        return ParseOutcome<FacePaintMappings>::Failure(error.what());
    }
    return ParseOutcome<FacePaintMappings>::Success(std::move(mappings));
}

}  // namespace pelmora
