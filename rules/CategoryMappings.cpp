#include "rules/CategoryMappings.h"

#include "engine/resources/JsonInteger.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

namespace pelmora {

ParseOutcome<nlohmann::json> CategoryMappings::ParseDocument(std::string_view text) {
    try {
        return ParseOutcome<nlohmann::json>::Success(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for any type (out_of_range) stops the parse as a syntax error does.
        return ParseOutcome<nlohmann::json>::Failure(std::string("the text is not JSON: ") + error.what());
    }
}

ParseOutcome<std::vector<CategoryIndex>> CategoryMappings::Parse(std::string_view text) {
    ParseOutcome<nlohmann::json> document = ParseDocument(text);
    if (document.IsError()) return ParseOutcome<std::vector<CategoryIndex>>::Failure(std::move(document.error));
    return Read(*document.value);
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
