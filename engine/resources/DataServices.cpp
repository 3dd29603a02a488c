/*
 * Points the data folder, resource root and settings at one run's folders; Settings gets a raw
 * pointer, so the destructor withdraws it before the store member is freed.
 */
#include "engine/resources/DataServices.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"

namespace pelmora {

DataServices::DataServices(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder)
    : store(std::make_unique<SettingsStore>(dataFolder)) {
    DataFolder::SetOverride(dataFolder);
    Resources::SetRoot(assetsFolder);
    Settings::Use(store.get());
}

DataServices::~DataServices() {
    Settings::Use(nullptr);
    Resources::SetRoot({});
    DataFolder::SetOverride({});
}

}  // namespace pelmora
