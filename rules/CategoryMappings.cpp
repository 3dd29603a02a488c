#include "rules/CategoryMappings.h"

#include "engine/resources/JsonInteger.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

namespace pelmora {

ParseOutcome<std::vector<CategoryIndex>> CategoryMappings::Parse(std::string_view text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return ParseOutcome<std::vector<CategoryIndex>>::Failure("the text is not JSON");
    return Read(document);
}

ParseOutcome<std::vector<CategoryIndex>> CategoryMappings::Read(const nlohmann::json& document) {
    using Outcome = ParseOutcome<std::vector<CategoryIndex>>;
    std::vector<CategoryIndex> mappings;
    try {
        for (const nlohmann::json& entry : document.at("categoriesMappings")) {
            const std::optional<int> group = JsonInteger(entry.at("index"));
            if (!group) {
                return Outcome::Failure("mapping " + std::to_string(mappings.size()) + " has the group number " +
                                        QuoteForLog(entry.at("index").dump()) + ", which is no whole 32-bit number");
            }
            mappings.push_back({.categoryName = entry.at("categoryName").get<std::string>(), .index = *group});
        }
    } catch (const nlohmann::json::exception& error) {
        return Outcome::Failure(error.what());
    }
    return Outcome::Success(std::move(mappings));
}

}  // namespace pelmora
