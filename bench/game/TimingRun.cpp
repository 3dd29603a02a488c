// The game's timing run: the whole headless autoplay with per-scene figures, written as a
// markdown table (bench/TIMING.md is this program's output).
//
//   bench_game [--out FILE] [--soak LOOPS]
//   bench_game --alone [--soak LOOPS]   (the autoplay without probes; reports on standard output)
//   bench_game --alone --first-frame    (only up to the first drawn frame, for instruction counts)
//   bench_game --floor-start            (a minimal SDL program drawing one frame, the start's floor)
//
// The accelerated renderer is timed when a window can be opened (run under xvfb-run for one).
// The process start, the memory and the soak are measured in a spawned --alone run: the first
// frame from the moment the process is spawned, the peak without the probes' draws and their
// renderer copies. --soak plays the salon line LOOPS times after the whole game in that run and
// reports the resident memory after each play.

#include <SDL.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/GameScript.h"
#include "bench/game/AllocationCounter.h"
#include "bench/game/DrawProbe.h"
#include "bench/game/ErrorTally.h"
#include "bench/game/FrameTimer.h"
#include "bench/game/TimingTable.h"
#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/DataServices.h"
#include "engine/resources/FirstScenePrefetch.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Screen.h"
#include "platform/host/DesktopHostBridge.h"
#include "rules/DeviceServices.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

std::unique_ptr<SceneRenderer> OpenAcceleratedRenderer() {
    if (std::getenv("DISPLAY") == nullptr) return nullptr;
    // The window is the headless screen's size, so the layout the game sees stays the same.
    std::unique_ptr<RenderDevice> window =
        RenderDevice::CreateWindowed({.title = "Pelmora timing", .width = Screen::defaultWidth, .height = Screen::defaultHeight});
    if (!window || window->OutputWidth() != Screen::defaultWidth || window->OutputHeight() != Screen::defaultHeight) {
        return nullptr;
    }
    return std::make_unique<SceneRenderer>(std::move(window));
}

// What the spawned --alone run writes, a line each.
constexpr std::string_view firstFrameLine = "first frame";
constexpr std::string_view playLabel = "after play MB ";
constexpr std::string_view alonePeakLabel = "peak MB ";

// Resident memory after each play, taken at the same point of every play: the final screen
// just built, the salons before it gone.
class PlayMeter : public EngineSystem {
public:
    void OnSceneLoaded(Engine& engine, Scene&) override {
        if (engine.ActiveSceneName() != "FinalScreen") return;
        // What the load released is freed on a thread of its own; it counts once it is gone.
        Resources::FinishReleasing();
        std::cout << playLabel << FrameTimer::ResidentMegabytes() << std::endl;
    }
};

// What a spawned copy of this program wrote, and when its first frame line came.
struct SpawnedRun {
    std::string report;
    double firstFrameMilliseconds = -1.0;
    bool succeeded = false;
};

SpawnedRun Spawn(std::vector<std::string> options) {
    SpawnedRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char self[] = "/proc/self/exe";
    std::vector<char*> arguments{self};
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const WallClock::time_point spawnedAt = WallClock::now();
    const bool spawned = posix_spawn(&child, self, &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char buffer[256];
    for (ssize_t count = 0; spawned && (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        run.report.append(buffer, static_cast<std::size_t>(count));
        if (run.firstFrameMilliseconds < 0.0 && run.report.find(firstFrameLine) != std::string::npos) {
            run.firstFrameMilliseconds = SecondsSince(spawnedAt) * 1000.0;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    run.succeeded = spawned && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The autoplay in a process of its own, so the probes' draws and the renderer copies they make
// do not count. Nothing when it fails.
std::optional<AloneFigures> RunAlone(int soakLoops) {
    const SpawnedRun run = Spawn({"--alone", "--soak", std::to_string(soakLoops)});
    if (!run.succeeded) return std::nullopt;
    AloneFigures figures;
    figures.firstFrameMilliseconds = run.firstFrameMilliseconds;
    std::istringstream lines(run.report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(playLabel)) figures.residentAfterPlays.push_back(std::strtod(line.c_str() + playLabel.size(), nullptr));
        if (line.starts_with(alonePeakLabel)) figures.peakMegabytes = std::strtod(line.c_str() + alonePeakLabel.size(), nullptr);
    }
    if (figures.peakMegabytes < 0.0) return std::nullopt;
    // The floor: the quickest of a few starts of a minimal SDL program drawing one frame the same way.
    for (int start = 0; start < 5; ++start) {
        const SpawnedRun floor = Spawn({"--floor-start"});
        if (!floor.succeeded) continue;
        if (figures.floorFirstFrameMilliseconds < 0.0 || floor.firstFrameMilliseconds < figures.floorFirstFrameMilliseconds) {
            figures.floorFirstFrameMilliseconds = floor.firstFrameMilliseconds;
        }
    }
    return figures;
}

// A minimal SDL program: the software renderer on a headless screen's surface, one frame drawn.
int FloorStart() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::defaultWidth, Screen::defaultHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 250, 220, 230, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect box{100, 100, 880, 1720};
    SDL_SetRenderDrawColor(renderer, 90, 58, 74, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
    std::cout << firstFrameLine << std::endl;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

int Run(const std::filesystem::path& output, int soakLoops, bool alone, bool firstFrameOnly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetStandardErrorEnabled(false);
    ErrorTally errors;
    const std::optional<std::filesystem::path> dataFolder = Autoplay::FreshDataFolder();
    // The probe's own picture files stay out of the data folder, where the autoplay looks for
    // the saved picture.
    const std::optional<std::filesystem::path> scratchFolder = Autoplay::FreshDataFolder();
    if (!dataFolder || !scratchFolder) {
        std::cerr << "bench_game: no temporary folder\n";
        return 1;
    }
    const auto removeFolders = [&dataFolder, &scratchFolder] {
        std::error_code ignored;
        std::filesystem::remove_all(*dataFolder, ignored);
        std::filesystem::remove_all(*scratchFolder, ignored);
    };
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    DataServices dataServices(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", *dataFolder);
    Engine engine(std::make_unique<SimulatedClock>());
    engine.SetDataFolder(*dataFolder);
    RegisterAllScenes(engine.Registry());
    FirstScenePrefetch firstImages(engine.Registry().ImagesOf("PreloadScene").atStart);
    SceneRenderer& renderer = InstallEngineLayers(engine, std::make_unique<SilentAudioDevice>());
    // The gallery copy lands in a home of the run's own, not in the user's pictures.
    const std::filesystem::path home = *dataFolder / "home";
    engine.AddSystem<DeviceServices>(
        DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>(DesktopHostSettings{.home = home.string()})});
    std::ostringstream sceneLines;
    std::vector<AutoplayStep> steps = GameScript::WholeGame();
    if (alone) {
        for (int loop = 0; loop < soakLoops; ++loop) GameScript::AddSalonLoop(steps);
    }
    auto& driver = engine.AddSystem<AutoplayDriver>(std::move(steps), sceneLines);
    if (alone) {
        engine.AddSystem<PlayMeter>();
        firstImages.HandTo(engine);
        engine.LoadScene("PreloadScene");
        engine.Step();
        renderer.DrawNow(engine);
        std::cout << firstFrameLine << std::endl;
        if (firstFrameOnly) {
            removeFolders();
            return 0;
        }
        while (!engine.IsQuitRequested()) engine.Step();
        const bool played = driver.IsFinished() && engine.CaughtFailures() == 0;
        std::cout << alonePeakLabel << FrameTimer::PeakMegabytes() << "\n";
        removeFolders();
        return played ? 0 : 2;
    }
    auto& timer = engine.AddSystem<FrameTimer>();
    auto& probe = engine.AddSystem<DrawProbe>(timer, renderer, *scratchFolder);

    firstImages.HandTo(engine);
    engine.LoadScene("PreloadScene");
    engine.Step();
    renderer.DrawNow(engine);
    probe.UseAccelerated(OpenAcceleratedRenderer());

    // PELMORA_ALLOCATION_SITES=N: the N call stacks that allocate most in steady frames, on
    // standard error (linked with -rdynamic they carry names; addr2line reads them otherwise).
    const char* sites = std::getenv("PELMORA_ALLOCATION_SITES");
    AllocationCounter::SetTracing(sites != nullptr);
    const WallClock::time_point playStart = WallClock::now();
    TimingTable table;
    while (!engine.IsQuitRequested()) {
        timer.FrameBegins();
        engine.Step();
    }
    const double wallSeconds = SecondsSince(playStart) - probe.SecondsSpent();
    AllocationCounter::SetTracing(false);
    if (sites != nullptr) AllocationCounter::PrintSites(std::atoi(sites));
    const std::optional<AloneFigures> aloneRun = RunAlone(soakLoops);

    table.SetRun({.gameSeconds = engine.Now(),
                  .wallSeconds = wallSeconds,
                  .frames = engine.FrameCount(),
                  .peakMegabytes = FrameTimer::PeakMegabytes(),
                  .alone = aloneRun.value_or(AloneFigures{}),
                  .laterStartWorstMilliseconds = timer.LaterStartWorstMilliseconds(),
                  .caughtFailures = engine.CaughtFailures(),
                  .errorLines = errors.Counts(),
                  .pictureSaved = !driver.Pictures().empty(),
                  .hasAcceleratedRenderer = probe.HasAcceleratedRenderer(),
                  .pictureSave = probe.PictureSave(),
                  .soakLoops = soakLoops,
                  .imageDecodes = Resources::DecodesInProcess()});
    const std::string markdown = table.Markdown(timer.Scenes(), sceneLines.str());
    if (output.empty()) {
        std::cout << markdown;
    } else {
        std::ofstream(output) << markdown;
        std::cout << "timing table written to " << output.string() << "\n";
    }
    removeFolders();
    return driver.IsFinished() && engine.CaughtFailures() == 0 ? 0 : 2;
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    std::filesystem::path output;
    int soakLoops = 0;
    bool alone = false;
    bool firstFrameOnly = false;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--alone") {
            alone = true;
        } else if (option == "--first-frame") {
            firstFrameOnly = true;
        } else if (option == "--floor-start") {
            return pelmora::FloorStart();
        } else if (option == "--out" && index + 1 < argc) {
            output = argv[++index];
        } else if (option == "--soak" && index + 1 < argc) {
            soakLoops = std::atoi(argv[++index]);
        } else {
            std::cerr << "usage: bench_game [--out FILE] [--soak LOOPS] | --alone [--first-frame] | --floor-start\n";
            return 1;
        }
    }
    return pelmora::Run(output, soakLoops, alone, firstFrameOnly);
}
