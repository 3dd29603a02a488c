// The game where a child plays it: the whole autoplay at real time in a 1080 x 1920 window, every
// GL call that costs a software GL counted by our own counting library in libGL's place, and in
// the same run the floor program in a window of its own after every visit, so that both meet the
// same load of a shared machine. Prints, per scene, the GL calls a frame, the frame times, the
// first frame, the resident memory, each against the floor.
//
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench_window [--out FILE] [--frames N]
//   bench_window --floor NAME SPRITES PIXELS FRAMES   (the floor alone; what the run spawns)

#include <SDL.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/GameScript.h"
#include "bench/window/FloorRun.h"
#include "bench/window/FrameLog.h"
#include "bench/window/GlCounter.h"
#include "bench/window/WindowTables.h"
#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/DataServices.h"
#include "engine/resources/FirstScenePrefetch.h"
#include "engine/ui/Screen.h"
#include "rules/DeviceServices.h"
#include "platform/host/DesktopHostBridge.h"
#include "scenes/AllScenes.h"
#include "scenes/common/GameBackdrop.h"

namespace pelmora {
namespace {

using WallClock = std::chrono::steady_clock;

double MillisecondsBetween(WallClock::time_point start, WallClock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The window's events, taken each frame as the game's own window session does; nobody types.
class EventPump : public EngineSystem {
public:
    void BeginFrame(Engine& engine) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) engine.RequestQuit();
        }
    }
};

// When the frame's own work ended, so the scene load after it can be told apart.
class FrameEnd : public EngineSystem {
public:
    void EndOfFrame(Engine&) override { endedAt = WallClock::now(); }
    void OnSceneLoaded(Engine&, Scene&) override { hasLoaded = true; }

    WallClock::time_point endedAt{};
    bool hasLoaded = false;
};

int Run(const std::filesystem::path& output, int frameLimit) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::cerr << "bench_window: no display; run it under xvfb-run -a -s \"-screen 0 1200x2000x24\"\n";
        return 1;
    }
    if (const auto problem = UseGlCounter()) {
        std::cerr << "bench_window: " << *problem << "\n";
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game logs its own debug lines at error level; the run counts failures apart.
    Log::SetStandardErrorEnabled(false);
    const std::optional<std::filesystem::path> dataFolder = Autoplay::FreshDataFolder();
    if (!dataFolder) {
        std::cerr << "bench_window: no temporary folder\n";
        return 1;
    }
    const auto removeFolder = [&dataFolder] {
        std::error_code ignored;
        std::filesystem::remove_all(*dataFolder, ignored);
    };
    DataServices dataServices(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", *dataFolder);
    Engine engine(std::make_unique<RealClock>());
    engine.SetDataFolder(*dataFolder);
    RegisterAllScenes(engine.Registry());
    FirstScenePrefetch firstImages(engine.Registry().ImagesOf("PreloadScene").atStart);
    SceneRenderer& renderer = InstallEngineLayers(engine, std::make_unique<SilentAudioDevice>());
    renderer.SetBackdrop(GameBackdrop());
    const std::filesystem::path home = *dataFolder / "home";
    engine.AddSystem<DeviceServices>(
        DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>(DesktopHostSettings{.home = home.string()})});
    std::unique_ptr<RenderDevice> window =
        RenderDevice::CreateWindowed({.title = "Pelmora window bench", .width = floorWindowWidth, .height = floorWindowHeight});
    if (!window) {
        std::cerr << "bench_window: the window could not be opened\n";
        removeFolder();
        return 1;
    }
    renderer.UseDevice(std::move(window));
    engine.AddSystem<EventPump>();
    std::ostringstream sceneLines;
    auto& driver = engine.AddSystem<AutoplayDriver>(GameScript::WholeGame(), sceneLines);
    auto& frameEnd = engine.AddSystem<FrameEnd>();
    firstImages.HandTo(engine);

    const WallClock::time_point spawnedAt = WallClock::now();
    engine.LoadScene("PreloadScene");
    FrameLog log;
    FloorLog floors;
    double floorSeconds = 0.0;
    std::string lastScene;
    // The visit so far, for the floor that follows it.
    FloorScene visit;
    int visitFrames = 0;
    const auto drawFloorAfterVisit = [&] {
        if (visitFrames == 0) return;
        visit.sprites = static_cast<int>(std::lround(visit.sprites / static_cast<double>(visitFrames)));
        visit.filledPixels /= visitFrames;
        const WallClock::time_point floorStart = WallClock::now();
        if (const std::optional<FloorVisit> floor = SpawnFloor(visit, floorFramesPerVisit)) {
            floors.Add(visit.name, *floor);
        } else {
            floors.MarkFailed();
        }
        floorSeconds += MillisecondsBetween(floorStart, WallClock::now()) / 1000.0;
    };
    GlCounts counts = ReadGlCounts();
    while (!engine.IsQuitRequested() && (frameLimit <= 0 || engine.FrameCount() < frameLimit)) {
        const std::string scene = engine.ActiveSceneName();
        if (scene != lastScene) {
            // Between two visits the game waits (its clock takes one long step of at most 0.1 s).
            drawFloorAfterVisit();
            visit = {.name = scene, .sprites = 0, .filledPixels = 0.0};
            visitFrames = 0;
            counts = ReadGlCounts();
        }
        frameEnd.hasLoaded = false;
        const WallClock::time_point start = WallClock::now();
        engine.Step();
        const WallClock::time_point end = WallClock::now();
        const GlCounts now = ReadGlCounts();
        const GlCounts calls = now - counts;
        log.Add({.scene = log.SceneIndex(scene),
                 .milliseconds = MillisecondsBetween(start, end),
                 .calls = calls,
                 .residentMegabytes = ResidentMegabytes(),
                 .isFirstOfVisit = scene != lastScene,
                 .buildMilliseconds = frameEnd.hasLoaded ? MillisecondsBetween(frameEnd.endedAt, end) : 0.0});
        visit.sprites += static_cast<int>(calls.quads);
        visit.filledPixels += calls.filledPixels;
        ++visitFrames;
        counts = now;
        lastScene = scene;
    }
    drawFloorAfterVisit();
    const double playSeconds = MillisecondsBetween(spawnedAt, WallClock::now()) / 1000.0 - floorSeconds;
    const bool played = driver.IsFinished() && engine.CaughtFailures() == 0;
    const double peak = PeakResidentMegabytes();
    removeFolder();

    const std::vector<FrameSummary> summaries = log.Summaries();
    const std::optional<FloorRun> floor =
        floors.HasFailed() ? std::nullopt : std::optional<FloorRun>(floors.Result());
    if (!floor) std::cerr << "bench_window: the floor program failed; its columns stay empty\n";
    const std::string markdown = WindowTables::Markdown({.scenes = summaries,
                                                         .floor = floor.value_or(FloorRun{}),
                                                         .frames = engine.FrameCount(),
                                                         .playSeconds = playSeconds,
                                                         .gameSeconds = engine.Now(),
                                                         .peakResidentMegabytes = peak,
                                                         .isPlayedThrough = played,
                                                         .caughtFailures = engine.CaughtFailures(),
                                                         .sceneLines = sceneLines.str()});
    if (output.empty()) {
        std::cout << markdown;
    } else {
        std::ofstream(output) << markdown;
        std::cout << markdown << "window tables written to " << output.string() << "\n";
    }
    if (frameLimit > 0) return floor ? 0 : 2;
    return played && floor ? 0 : 2;
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--floor") {
        const auto floor = pelmora::FloorSceneFrom(argc - 2, argv + 2);
        if (!floor) {
            std::cerr << "usage: bench_window --floor NAME SPRITES PIXELS FRAMES\n";
            return 1;
        }
        return pelmora::DrawFloor(floor->first, floor->second);
    }
    std::filesystem::path output;
    int frames = 0;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--out" && index + 1 < argc) {
            output = argv[++index];
        } else if (option == "--frames" && index + 1 < argc) {
            frames = std::atoi(argv[++index]);
        } else {
            std::cerr << "usage: bench_window [--out FILE] [--frames N]\n";
            return 1;
        }
    }
    return pelmora::Run(output, frames);
}
