#include "scenes/dressup/DressUpImages.h"

#include "engine/resources/Resources.h"
#include "kit/DressUpStructure.h"
#include "rules/CategoryMappings.h"
#include "rules/ItemDefinitionsReader.h"
#include "rules/ItemSpriteLoader.h"
#include "scenes/common/SharedImages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pelmora {
namespace {

// Searches the whole list, so a path keeps its first place and a repeat is dropped.
void AddOnce(std::vector<std::string>& images, std::string path) {
    if (std::find(images.begin(), images.end(), path) == images.end()) images.push_back(std::move(path));
}

// Every sheet the items of the container's groups are drawn from.
std::vector<std::string> SheetsOf(const DressUpContainer& container, const std::vector<CategoryIndex>& mappings,
                                  const std::vector<Category>& categories) {
    std::vector<std::string> sheets;
    for (const CategoryIndex& mapping : mappings) {
        if (!container.Holds(mapping.index)) continue;
        // A mapping whose category the catalogue lacks adds nothing, and the remaining mappings
        // still count.
        const std::optional<std::size_t> found = FindCategory(categories, mapping.categoryName);
        if (!found) continue;
        for (const Item& item : categories[*found].items) {
            AddOnce(sheets, ItemSpriteLoader::ResourcePath(mapping.categoryName, item.textureName));
            // A split pair is drawn from two textures, so the second one is listed too.
            if (item.isSplitPair) AddOnce(sheets, ItemSpriteLoader::ResourcePath(mapping.categoryName, item.splitTextureName));
        }
    }
    return sheets;
}

}  // namespace

SceneImageSet DressUpImages() {
    SceneImageSet images{.atStart = SharedImages::WithCanvas(SharedImages::FigureImages()), .later = SharedImages::WithRewards({})};
    const std::optional<std::string> mappingText = Resources::LoadText(DressUpTexts::mappings);
    const std::optional<std::string> itemsText = Resources::LoadText(DressUpTexts::items);
    if (!mappingText || !itemsText) return images;
    ParseOutcome<std::vector<CategoryIndex>> mappings = CategoryMappings::Parse(*mappingText);
    if (mappings.IsError()) return images;
    // Lock statuses do not change which sheets a group draws from.
    const ItemDefinitionsReader reader([](const std::string&) { return std::vector<int>{}; });
    std::vector<std::string> wanted;
    for (const CategoryIndex& mapping : *mappings.value) wanted.push_back(mapping.categoryName);
    const std::vector<Category> categories =
        reader.LoadItemsDeffinitions(*itemsText, wanted, Resources::FileName(DressUpTexts::items, ResourceKind::Text));
    for (std::string& sheet : SheetsOf(dressUpContainers[0], *mappings.value, categories)) {
        AddOnce(images.atStart, std::move(sheet));
    }
    images.later = SharedImages::WithRewards(SheetsOf(dressUpContainers[1], *mappings.value, categories));
    return images;
}

}  // namespace pelmora
