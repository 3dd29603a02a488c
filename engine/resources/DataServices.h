#pragma once
// Connects the two data services a run needs: the resource root (the shipped assets folder) and
// the settings store (a file in the data folder). One lives for each run or test; its end
// detaches both, so nothing outlives the folder it points at.

#include <filesystem>
#include <memory>

#include "engine/core/SettingsStore.h"

namespace pelmora {

class DataServices {
public:
    DataServices(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);
    DataServices(const DataServices&) = delete;
    DataServices& operator=(const DataServices&) = delete;
    ~DataServices();

    SettingsStore& Store() { return *store; }

private:
    std::unique_ptr<SettingsStore> store;
};

}  // namespace pelmora
