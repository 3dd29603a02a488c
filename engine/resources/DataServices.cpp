#include "engine/resources/DataServices.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

bool IsAssetsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "UI", error) && std::filesystem::is_directory(folder / "Items", error);
}

}  // namespace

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

std::optional<std::filesystem::path> LocateAssetsFolder(const std::filesystem::path& executable) {
    if (const char* configured = std::getenv("PELMORA_ASSETS"); configured && *configured) {
        if (IsAssetsFolder(configured)) return std::filesystem::path(configured);
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(executable, error).parent_path();
    for (int depth = 0; !folder.empty() && depth < 6; ++depth) {
        if (IsAssetsFolder(folder / "assets")) return folder / "assets";
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    if (IsAssetsFolder("assets")) return std::filesystem::absolute("assets", error);
    return std::nullopt;
}

}  // namespace pelmora
