// The dress-up salon's own costs: building the longest item list (hair, whose buttons load two
// sheets each) and starting the scene (catalogue, lock statuses, previews, girl figure).

#include "salons/dressup/DressUpSalonConroller.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/resources/DataServices.h"
#include "scenes/AllScenes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace pelmora {
namespace {

class SalonRun {
public:
    SalonRun()
        : dataFolder(std::filesystem::temp_directory_path() / "pelmora-bench-dressup"),
          services(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder),
          engine(std::make_unique<SimulatedClock>(60)) {
        // Silent, as the headless game runs: no sound device is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        InstallEngineLayers(engine, std::make_unique<SilentAudioDevice>());
        RegisterAllScenes(engine.Registry());
    }
    ~SalonRun() {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    void Start() {
        engine.LoadScene("DressUp");
        engine.Step();
    }
    DressUpSalonConroller& Controller() {
        return *engine.Find("DressUpSalonController")->GetComponent<DressUpSalonConroller>();
    }
    Engine& GetEngine() { return engine; }

private:
    std::filesystem::path dataFolder;
    DataServices services;
    Engine engine;
};

void BM_SceneStart(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    SalonRun run;
    for (auto _ : state) run.Start();
}
BENCHMARK(BM_SceneStart)->Unit(benchmark::kMillisecond);

void BM_OpenHairGroup(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    SalonRun run;
    run.Start();
    DressUpSalonConroller& controller = run.Controller();
    for (auto _ : state) {
        controller.OpenGroup(0);
        // The frame removes the list built before, as it does in play.
        run.GetEngine().Step();
    }
}
BENCHMARK(BM_OpenHairGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
