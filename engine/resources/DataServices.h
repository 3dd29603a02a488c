#pragma once
// Connects the two data services a run needs: the resource root (the shipped assets folder) and
// the settings store (a file in the data folder). One lives for each run or test; its end
// detaches both, so nothing outlives the folder it points at.

#include <filesystem>
#include <memory>
#include <optional>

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

// The assets folder for the executable: $PELMORA_ASSETS when set, else the first "assets" folder
// beside the executable or above it (a build tree sits inside the source tree), else ./assets.
std::optional<std::filesystem::path> LocateAssetsFolder(const std::filesystem::path& executable);

}  // namespace pelmora
