#pragma once
// One salon's catalogue as the salon itself would read it from the assets: its definitions
// text through the salon's own reader, lock statuses from the lock configuration, and the
// scene lists (group mappings, exclusions) that the scene builders take from Catalogue/.

#include "rules/Category.h"
#include "rules/CategoryIndex.h"
#include "rules/ExcludeItems.h"
#include "rules/TextFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

enum class Salon { DressUp, FacePaint };

struct SalonCatalogue {
    Salon salon = Salon::DressUp;
    std::vector<CategoryIndex> categoriesMappings;
    std::vector<ExcludeItems> texturesToExclude;
    std::vector<Category> categories;
    // The texts as loaded, for checks that read them again another way.
    std::string definitionsText;
    std::string lockConfigurationText;

    static constexpr std::string_view LockConfigurationPath = "Catalogue/itemLockConfiguration";
    static std::string_view Name(Salon salon);
    static std::string_view DefinitionsPath(Salon salon);
    static std::string_view MappingsPath(Salon salon);

    // Through Resources, so the root must be set. Errors name the resource that failed; a
    // reading error the reader logs is left to the caller's log capture.
    static ParseOutcome<SalonCatalogue> Load(Salon salon);

    // "Items/" + category + "/" + texture.
    static std::string ItemPath(std::string_view categoryName, std::string_view textureName);

    // The sprite the salon shows for the item at `position` of its category. The dress-up
    // salon falls back to the position itself for an item without a sheet, the face-paint
    // salon to the texture's first sprite.
    int SpritePosition(const Item& item, int position) const;

    // The mapped category names in list order: what the salon asks its reader for.
    std::vector<std::string> WantedCategories() const;
};

}  // namespace pelmora
