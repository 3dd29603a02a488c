#include "bench/scenes/SceneRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SimulatedClock.h"
#include "salons/spa/SpaSalonController.h"
#include "scenes/AllScenes.h"

namespace pelmora {

SceneRun::SceneRun()
    : dataFolder(std::filesystem::temp_directory_path() / ("pelmora-bench-scenes-" + std::to_string(getpid()))) {
    Log::SetStandardErrorEnabled(false);
    // Clips still open the mixer; without a dummy driver SDL would try the sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(dataFolder);
    services = std::make_unique<DataServices>(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder);
    engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(60));
    renderer = &InstallEngineLayers(*engine, std::make_unique<SilentAudioDevice>());
    engine->SetDataFolder(dataFolder);
    RegisterAllScenes(engine->Registry());
    Settings::SetInt(SpaSalonController::tutorialDoneKey, 1);
}

SceneRun::~SceneRun() {
    // The engine goes before the services, and both before the folder, so neither is still alive
    // when its files are deleted.
    engine.reset();
    services.reset();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataFolder, ignored);
}

void SceneRun::Start(std::string_view sceneName) {
    engine->LoadScene(sceneName);
    engine->Step();
}

double SceneRun::TimedStep() {
    const auto begin = std::chrono::steady_clock::now();
    engine->Step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

void SceneRun::Draw() {
    renderer->DrawNow(*engine);
    renderer->Device()->Present();
}

}  // namespace pelmora
