#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include <utility>

namespace pelmora {

FacePaintDefinitionsReader::FacePaintDefinitionsReader(LockStatusesLoader loadLockStatuses)
    : reader(std::move(loadLockStatuses)) {}

std::vector<Category> FacePaintDefinitionsReader::LoadItemsDeffinitions(
    std::string_view text, const std::vector<std::string>& wantedCategories,
    const std::vector<ExcludeItems>& texturesToExclude, std::string textName) const {
    return reader.Read(text, ItemDefinitionsRules{.wantedCategories = wantedCategories,
                                                  .isIndexFromLine = false,
                                                  .texturesToExclude = texturesToExclude,
                                                  .textName = std::move(textName)});
}

}  // namespace pelmora
