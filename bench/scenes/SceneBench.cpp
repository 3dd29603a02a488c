// Every game scene's costs, headless: starting it (load request to first frame done) cold, as
// the first scene of a run, and warm, with the persistent objects already alive as when the
// player arrives from another scene (its own images not decoded yet); the mean and worst frame
// updates over 120 frames of it standing idle; and drawing one full frame. Last, the memory a
// run holds after it has shown every scene (run it alone: the peak counts the whole process).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/scenes/SceneRun.h"
#include "engine/core/SceneRegistry.h"
#include "engine/resources/Resources.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

constexpr std::array<std::string_view, 8> gameScenes{"PreloadScene", "Splash",   "HomeScreen",     "SelectMenu",
                                                      "SpaSalon",     "DressUp", "FacePaintSalon", "FinalScreen"};
constexpr int framesPerRun = 120;
// Every scene adds the persistent objects; this one arrives first in a real run.
constexpr std::string_view arrivalScene = "HomeScreen";

void SceneStartCold(benchmark::State& state, std::string sceneName) {
    std::unique_ptr<SceneRun> run;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        Resources::ClearCache();
        run = std::make_unique<SceneRun>();
        state.ResumeTiming();
        run->Start(sceneName);
    }
}

void SceneStartWarm(benchmark::State& state, std::string sceneName) {
    SceneRun run;
    run.Start(arrivalScene);
    for (auto _ : state) {
        state.PauseTiming();
        Resources::ClearCache();
        state.ResumeTiming();
        run.Start(sceneName);
    }
}

// Frames stop counting when the scene moves on by itself (the splash, the preload scene): that
// frame is the next scene's start.
void SceneFrames(benchmark::State& state, std::string sceneName) {
    SceneRun run;
    run.Start(arrivalScene);
    double totalMicroseconds = 0.0;
    double worstMicroseconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        run.Start(sceneName);
        double runMicroseconds = 0.0;
        for (int frame = 0; frame < framesPerRun && run.GetEngine().ActiveSceneName() == sceneName; ++frame) {
            const double microseconds = run.TimedStep();
            if (run.GetEngine().ActiveSceneName() != sceneName) break;
            runMicroseconds += microseconds;
            worstMicroseconds = std::max(worstMicroseconds, microseconds);
            ++frames;
        }
        totalMicroseconds += runMicroseconds;
        state.SetIterationTime(runMicroseconds / 1e6);
    }
    state.counters["mean_us"] = frames > 0 ? totalMicroseconds / static_cast<double>(frames) : 0.0;
    state.counters["worst_us"] = worstMicroseconds;
    state.counters["frames"] = static_cast<double>(frames);
}

void SceneDraw(benchmark::State& state, std::string sceneName) {
    SceneRun run;
    run.Start(arrivalScene);
    run.Start(sceneName);
    for (auto _ : state) run.Draw();
}

// Every scene shown once, drawn, in the order a player meets them; the images stay cached.
void EveryScene(benchmark::State& state, std::vector<std::string> sceneNames) {
    for (auto _ : state) {
        Resources::ClearCache();
        SceneRun run;
        for (const std::string& scene : sceneNames) {
            run.Start(scene);
            run.Draw();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RegisterSceneBenchmarks() {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    std::vector<std::string> registered;
    for (std::string_view scene : gameScenes) {
        if (!registry.Contains(scene)) continue;
        const std::string name(scene);
        benchmark::RegisterBenchmark(("SceneStartCold/" + name).c_str(), SceneStartCold, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(8);
        benchmark::RegisterBenchmark(("SceneStartWarm/" + name).c_str(), SceneStartWarm, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(8);
        benchmark::RegisterBenchmark(("SceneFrames/" + name).c_str(), SceneFrames, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark(("SceneDraw/" + name).c_str(), SceneDraw, name)->Unit(benchmark::kMillisecond);
        registered.push_back(name);
    }
    benchmark::RegisterBenchmark("EveryScene", EveryScene, registered)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    pelmora::RegisterSceneBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
