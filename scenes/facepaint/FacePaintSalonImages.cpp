#include "scenes/facepaint/FacePaintSalonImages.h"

#include "dressup/CategoryMappings.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "facepaint/FacePaintCatalogue.h"
#include "facepaint/FacePaintDefinitionsReader.h"
#include "facepaint/FacePaintStructure.h"
#include "dressup/ItemSalon.h"
#include "scenes/common/SharedImages.h"
#include "scenes/spa/SpaSalonImages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace pelmora {

FacePaintMappings LoadFacePaintMappings() {
    FacePaintMappings mappings;
    const std::optional<std::string> text = Resources::LoadText(FacePaintTexts::mappings);
    if (!text) return mappings;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    ParseOutcome<std::vector<CategoryIndex>> groups = CategoryMappings::Read(json);
    if (groups.IsError()) {
        Log::Error(std::string(FacePaintTexts::mappings) + " cannot be read: " + groups.error);
        return {};
    }
    mappings.categoriesMappings = std::move(*groups.value);
    try {
        for (const nlohmann::json& entry : json.at("texturesToExclude")) {
            mappings.texturesToExclude.push_back({.categoryName = entry.at("categoryName").get<std::string>(),
                                                  .textureName = entry.at("textureName").get<std::vector<std::string>>()});
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string(FacePaintTexts::mappings) + " cannot be read: " + error.what());
        return {};
    }
    return mappings;
}

SceneImageSet FacePaintSalonImages() {
    // The salon shows skins 0 to 2 only.
    std::vector<std::string> images = SharedImages::FaceImages(std::clamp(SharedImages::Skin(), 0, 2));
    for (std::string path : {SharedImages::Figure("empty"), std::string(FacePaintImages::earrings),
                             std::string(FacePaintImages::necklaces), std::string(FacePaintImages::hats),
                             std::string(SpaImages::tools), std::string(SpaImages::pieces), std::string(SpaImages::clear)}) {
        images.push_back(std::move(path));
    }
    const std::optional<std::string> itemsText = Resources::LoadText(FacePaintTexts::items);
    const FacePaintMappings mappings = LoadFacePaintMappings();
    if (itemsText) {
        // Lock statuses do not change which pictures the first page's icons show.
        const FacePaintDefinitionsReader reader([](const std::string&) { return std::vector<int>{}; });
        const std::vector<Category> categories = reader.LoadItemsDeffinitions(
            *itemsText, ItemSalon::WantedCategories(mappings.categoriesMappings), mappings.texturesToExclude);
        const FacePaintPage& firstPage = facePaintPages.front();
        for (const CategoryIndex& mapping : mappings.categoriesMappings) {
            if (!firstPage.Holds(mapping.index)) continue;
            const std::optional<std::size_t> found = FindCategory(categories, mapping.categoryName);
            if (!found || categories[*found].items.empty()) continue;
            images.push_back(FacePaintCatalogue::ResourcePath(mapping.categoryName, categories[*found].items.front().textureName));
        }
    }
    return {.atStart = SharedImages::WithCanvas(std::move(images))};
}

}  // namespace pelmora
