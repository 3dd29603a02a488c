#include "scenes/facepaint/FacePaintSalonImages.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "salons/facepaint/FacePaintCatalogue.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"
#include "salons/facepaint/FacePaintStructure.h"
#include "kit/ItemSalon.h"
#include "scenes/common/SharedImages.h"
#include "scenes/spa/SpaSalonImages.h"

#include <algorithm>
#include <string>

namespace pelmora {

FacePaintMappings LoadFacePaintMappings() {
    const std::optional<std::string> text = Resources::LoadText(FacePaintTexts::mappings);
    if (!text) return {};
    ParseOutcome<FacePaintMappings> mappings = FacePaintMappings::Parse(*text);
    if (mappings.IsError()) {
        Log::Error(Resources::FileName(FacePaintTexts::mappings, ResourceKind::Text) + " cannot be read: " + mappings.error);
        return {};
    }
    return std::move(*mappings.value);
}

SceneImageSet FacePaintSalonImages() {
    // The salon shows skins 0 to 2 only.
    std::vector<std::string> images = SharedImages::FaceImages(std::clamp(SharedImages::Skin(), 0, 2));
    for (std::string path : {SharedImages::Figure("empty"), std::string(FacePaintImages::earrings),
                             std::string(FacePaintImages::necklaces), std::string(FacePaintImages::hats),
                             std::string(SpaImages::tools), std::string(SpaImages::pieces), std::string(SpaImages::clear)}) {
        images.push_back(std::move(path));
    }
    std::vector<std::string> designs;
    const std::optional<std::string> itemsText = Resources::LoadText(FacePaintTexts::items);
    const FacePaintMappings mappings = LoadFacePaintMappings();
    if (itemsText) {
        // Lock statuses do not change which pictures there are.
        const FacePaintDefinitionsReader reader([](const std::string&) { return std::vector<int>{}; });
        const std::vector<Category> categories = reader.LoadItemsDeffinitions(
            *itemsText, ItemSalon::WantedCategories(mappings.categoriesMappings), mappings.texturesToExclude,
            Resources::FileName(FacePaintTexts::items, ResourceKind::Text));
        // The first page's icons show at once.
        const FacePaintPage& firstPage = facePaintPages.front();
        for (const CategoryIndex& mapping : mappings.categoriesMappings) {
            if (!firstPage.Holds(mapping.index)) continue;
            const std::optional<std::size_t> found = FindCategory(categories, mapping.categoryName);
            if (!found || categories[*found].items.empty()) continue;
            images.push_back(FacePaintCatalogue::ResourcePath(mapping.categoryName, categories[*found].items.front().textureName));
        }
        // A group's list shows every design as a preview: decoded ahead rather than on the tap
        // that opens the list. Earrings and necklaces come from sheets loaded at the start.
        for (const Category& category : categories) {
            for (const Item& item : category.items) {
                if (!item.isFromSprite) designs.push_back(FacePaintCatalogue::ResourcePath(category.name, item.textureName));
            }
        }
        std::sort(designs.begin(), designs.end());
        designs.erase(std::unique(designs.begin(), designs.end()), designs.end());
    }
    return {.atStart = SharedImages::WithCanvas(std::move(images)), .later = SharedImages::WithRewards(std::move(designs))};
}

}  // namespace pelmora
