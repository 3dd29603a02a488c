#include "rules/GlobalVariables.h"

#include "engine/core/Log.h"
#include "kit/DressUpStructure.h"
#include "rules/AppConfiguration.h"
#include "rules/FirstInstance.h"
#include "rules/ItemLockConfiguration.h"

namespace pelmora {

void GlobalVariables::Awake() {
    ClaimFirstInstance(Instance, *this);
    applicationID = std::string(AppConfiguration::applicationID);
    notificationMessage = std::string(AppConfiguration::notificationMessage);
    // Only the object being created: a copy must not wipe the live instance's unlocks.
    listOfItemsUnlockedByVideo.clear();
}

void GlobalVariables::OnDestroy() { ReleaseInstance(Instance, *this); }

void GlobalVariables::ResetGirlSettings() {
    for (const OutfitSlot& slot : outfitSlots) (this->*slot.reference).clear();
}

void GlobalVariables::LoadItemsLockConfiguration(const std::string& category) {
    currentCategory = category;
    itemsLockStatuses = {};
    if (!itemLockConfiguration) {
        Log::Error("GlobalVariables: no item lock configuration assigned; no lock statuses for " + category);
        return;
    }
    itemsLockStatuses = ItemLockConfiguration(*itemLockConfiguration).LoadItemsLockConfiguration(category);
}

void GlobalVariables::UnlockVideoItem(const std::string& categoryName, int itemIndex) {
    listOfItemsUnlockedByVideo.push_back({.categoryName = categoryName, .itemIndex = itemIndex});
}

void GlobalVariables::DisableLog(const std::string&) { Log::SetEnabled(false); }

}  // namespace pelmora
