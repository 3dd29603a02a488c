#include "app/autoplay/Autoplay.h"

#include <stdlib.h>

#include <iostream>
#include <string>

#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/GameScript.h"
#include "engine/core/Engine.h"

namespace pelmora {

bool Autoplay::Start(Engine& engine) {
    engine.AddSystem<AutoplayDriver>(GameScript::WholeGame(), std::cout);
    return true;
}

bool Autoplay::Succeeded(Engine& engine) {
    AutoplayDriver* driver = engine.GetSystem<AutoplayDriver>();
    if (driver == nullptr) return false;
    if (!driver->IsFinished() && !driver->HasFailed()) driver->CutShort(engine);
    return driver->IsFinished() && !driver->HasFailed();
}

std::optional<std::filesystem::path> Autoplay::FreshDataFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string pattern = (temporary / "pelmora-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace pelmora
