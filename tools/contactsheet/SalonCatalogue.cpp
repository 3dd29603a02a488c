#include "tools/contactsheet/SalonCatalogue.h"

#include "engine/resources/Resources.h"
#include "rules/CategoryMappings.h"
#include "rules/ItemDefinitionsReader.h"
#include "rules/ItemLockConfiguration.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

using Outcome = ParseOutcome<SalonCatalogue>;

// Reads the scene lists; a missing "texturesToExclude" means nothing is left out.
std::string ReadMappings(std::string_view mappingsText, SalonCatalogue& catalogue) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line reports like any other wrong document.
    const nlohmann::json document = nlohmann::json::parse(mappingsText, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return "is not a JSON object";
    // The salons' own reader, so the sheets check exactly what the game accepts.
    ParseOutcome<std::vector<CategoryIndex>> mappings = CategoryMappings::Read(document);
    if (mappings.IsError()) return mappings.error;
    catalogue.categoriesMappings = std::move(*mappings.value);
    try {
        if (const auto exclusions = document.find("texturesToExclude"); exclusions != document.end()) {
            // A missing key or a value of the wrong type throws here. The catch turns that into a
            // message, and Load then drops the partly filled catalogue.
            for (const nlohmann::json& entry : *exclusions) {
                catalogue.texturesToExclude.push_back(
                    {.categoryName = entry.at("categoryName").get<std::string>(),
                     .textureName = entry.at("textureName").get<std::vector<std::string>>()});
            }
        }
    } catch (const nlohmann::json::exception& error) {
        return std::string("has an entry that does not read: ") + error.what();
    }
    return {};
}

}  // namespace

std::string_view SalonCatalogue::Name(Salon salon) { return salon == Salon::DressUp ? "dress-up" : "face-paint"; }

std::string_view SalonCatalogue::DefinitionsPath(Salon salon) {
    return salon == Salon::DressUp ? "Catalogue/dressUpItems" : "Catalogue/facePaintItems";
}

std::string_view SalonCatalogue::MappingsPath(Salon salon) {
    return salon == Salon::DressUp ? "Catalogue/dressUpMappings" : "Catalogue/facePaintMappings";
}

ParseOutcome<SalonCatalogue> SalonCatalogue::Load(Salon salon) {
    SalonCatalogue catalogue;
    catalogue.salon = salon;
    const auto definitions = Resources::LoadText(DefinitionsPath(salon));
    if (!definitions) return Outcome::Failure("cannot load " + std::string(DefinitionsPath(salon)));
    const auto locks = Resources::LoadText(LockConfigurationPath);
    if (!locks) return Outcome::Failure("cannot load " + std::string(LockConfigurationPath));
    const auto mappings = Resources::LoadText(MappingsPath(salon));
    if (!mappings) return Outcome::Failure("cannot load " + std::string(MappingsPath(salon)));
    // The problem text starts with a verb so that it reads on from the path, as in
    // "Catalogue/dressUpMappings is not a JSON object".
    if (const std::string problem = ReadMappings(*mappings, catalogue); !problem.empty()) {
        return Outcome::Failure(std::string(MappingsPath(salon)) + " " + problem);
    }
    catalogue.definitionsText = *definitions;
    catalogue.lockConfigurationText = *locks;

    const ItemLockConfiguration configuration(*locks);
    // The loader refers to the local configuration without copying it. That holds because both
    // readers are temporaries that are gone before this function returns.
    const LockStatusesLoader loader = [&configuration](const std::string& category) {
        return configuration.LoadItemsLockConfiguration(category);
    };
    if (salon == Salon::DressUp) {
        // WantedCategories reads the mappings stored above, so ReadMappings must have run by now.
        // The exclusions are passed on in the face-paint branch only.
        catalogue.categories = ItemDefinitionsReader(loader).LoadItemsDeffinitions(*definitions, catalogue.WantedCategories());
    } else {
        catalogue.categories = FacePaintDefinitionsReader(loader).LoadItemsDeffinitions(
            *definitions, catalogue.WantedCategories(), catalogue.texturesToExclude);
    }
    return Outcome::Success(std::move(catalogue));
}

std::string SalonCatalogue::ItemPath(std::string_view categoryName, std::string_view textureName) {
    return "Items/" + std::string(categoryName) + "/" + std::string(textureName);
}

// An item cut from a sheet uses its own index in either salon. Otherwise the item at position 3
// shows sprite 3 in the dress-up salon and sprite 0 in the face-paint salon.
int SalonCatalogue::SpritePosition(const Item& item, int position) const {
    if (item.isFromSprite) return item.localIndex;
    return salon == Salon::DressUp ? position : 0;
}

// Keeps the order of the mappings and any repeated name.
std::vector<std::string> SalonCatalogue::WantedCategories() const {
    std::vector<std::string> names;
    for (const CategoryIndex& mapping : categoriesMappings) names.push_back(mapping.categoryName);
    return names;
}

}  // namespace pelmora
