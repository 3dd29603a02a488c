#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include <utility>

namespace pelmora {

FacePaintDefinitionsReader::FacePaintDefinitionsReader(LockStatusesLoader loadLockStatuses)
    : reader(std::move(loadLockStatuses)) {}

std::vector<Category> FacePaintDefinitionsReader::LoadItemsDeffinitions(
    std::string_view text, const std::vector<std::string>& wantedCategories,
    const std::vector<ExcludeItems>& texturesToExclude) const {
    return reader.Read(text, ItemDefinitionsRules{.wantedCategories = wantedCategories,
                                                  .isIndexFromLine = false,
                                                  .texturesToExclude = texturesToExclude,
                                                  .textName = "face-paint definitions"});
}

}  // namespace pelmora
