#include "app/monkey/Monkey.h"

#include <iostream>

#include "app/monkey/MonkeyDriver.h"
#include "engine/core/Engine.h"

namespace pelmora {

bool Monkey::Start(Engine& engine, std::uint32_t seed, int frames, const std::filesystem::path& screenshotFolder) {
    engine.AddSystem<MonkeyDriver>(
        MonkeySetup{.seed = seed, .frames = frames, .screenshot = {}, .screenshotFolder = screenshotFolder, .bounds = {}},
        std::cout);
    return true;
}

}  // namespace pelmora
