#include "rules/GlobalVariables.h"

#include "engine/core/Log.h"
#include "rules/AppConfiguration.h"
#include "rules/FirstInstance.h"
#include "rules/ItemLockConfiguration.h"
#include "rules/TextFields.h"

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
    for (std::string GlobalVariables::*reference : outfitReferences) (this->*reference).clear();
}

void GlobalVariables::LoadItemsLockConfiguration(const std::string& category) {
    currentCategory = category;
    itemsLockStatuses = {};
    if (!itemLockConfiguration) {
        Log::Error("GlobalVariables: no item lock configuration assigned; no lock statuses for " + category);
        return;
    }
    const ItemLockConfiguration configuration(*itemLockConfiguration, itemLockConfigurationName);
    itemsLockStatuses = configuration.LoadItemsLockConfiguration(category);
    if (configuration.HasSectionFor(category)) return;
    // Every item without a section is free; a text without any section (a zeroed or foreign
    // file) frees them all, said once.
    if (configuration.HasSectionFor("")) {
        Log::Warning(itemLockConfigurationName + " has no section for category " + QuoteForLog(category) +
                     "; all its items are free");
    } else if (!hasReportedNoLockSections) {
        hasReportedNoLockSections = true;
        Log::Warning(itemLockConfigurationName + " holds no category section, so no locks are configured: every item is free");
    }
}

void GlobalVariables::UnlockVideoItem(const std::string& categoryName, int itemIndex) {
    listOfItemsUnlockedByVideo.push_back({.categoryName = categoryName, .itemIndex = itemIndex});
}

void GlobalVariables::DisableLog(const std::string&) { Log::SetEnabled(false); }

}  // namespace pelmora
