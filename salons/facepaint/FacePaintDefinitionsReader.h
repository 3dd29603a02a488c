#pragma once
// The face-paint salon's reading of its item definitions: the same lines as the dress-up
// catalogue, but items are numbered by their position among the items kept, and the textures
// of `texturesToExclude` are left out without using up a position or a lock status.

#include "rules/ItemDefinitionsReader.h"

namespace pelmora {

class FacePaintDefinitionsReader {
public:
    explicit FacePaintDefinitionsReader(LockStatusesLoader loadLockStatuses);

    std::vector<Category> LoadItemsDeffinitions(std::string_view text, const std::vector<std::string>& wantedCategories,
                                                const std::vector<ExcludeItems>& texturesToExclude,
                                                std::string textName = "face-paint definitions") const;

private:
    ItemDefinitionsReader reader;
};

}  // namespace pelmora
