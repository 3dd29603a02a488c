// One spa frame while a painting tool is held and moved over the face: the frame's updates and
// the stroke into the 512 x 512 soap canvas, with and without drawing the screen (which uploads
// the canvas's changed area).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/Input.h"
#include "engine/resources/DataServices.h"
#include "engine/ui/Camera.h"
#include "salons/spa/SpaSalonController.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

class HeldTowel {
public:
    HeldTowel() : dataFolder(std::filesystem::temp_directory_path() / "pelmora-spa-bench") {
        Log::SetStandardErrorEnabled(false);
        std::filesystem::create_directories(dataFolder);
        engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(60));
        renderer = &InstallEngineLayers(*engine, std::make_unique<SilentAudioDevice>());
        engine->SetDataFolder(dataFolder);
        services = std::make_unique<DataServices>(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder);
        RegisterAllScenes(engine->Registry());
        Settings::SetInt(SpaSalonController::tutorialDoneKey, 1);
        engine->LoadScene("SpaSalon");
        engine->StepFrames(2);
        SceneObject* towel = engine->Find("Towel");
        const Vector2 grip = Camera::Main()->WorldToScreenPoint(towel->GetTransform().Position()).XY();
        Input::InjectPointerDown(grip);
        engine->Step();
    }

    ~HeldTowel() {
        engine.reset();
        services.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    // Back and forth across the face, far enough each frame that every frame paints.
    void StepMoving(bool draw) {
        const float x = 250.0f + static_cast<float>(frame % 24) * 25.0f;
        const float y = 1000.0f + static_cast<float>((frame / 24) % 8) * 60.0f;
        ++frame;
        Input::InjectPointerMove({x, y});
        if (draw) renderer->RequestFrame();
        engine->Step();
    }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DataServices> services;
    SceneRenderer* renderer = nullptr;
    long frame = 0;
};

void SpaFrameHoldingTowel(benchmark::State& state) {
    HeldTowel scene;
    for (auto _ : state) scene.StepMoving(false);
}
BENCHMARK(SpaFrameHoldingTowel)->Unit(benchmark::kMicrosecond);

void SpaFrameHoldingTowelDrawn(benchmark::State& state) {
    HeldTowel scene;
    for (auto _ : state) scene.StepMoving(true);
}
BENCHMARK(SpaFrameHoldingTowelDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
