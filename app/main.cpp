// pelmora: the game in a window, or headless for tests and demos.

#include <SDL.h>
#include <stdlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppLayers.h"
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/WindowSession.h"
#include "app/autoplay/Autoplay.h"
#include "app/monkey/Monkey.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/core/SimulatedClock.h"
#include "engine/EngineLayers.h"
#include "engine/render/RenderDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/FirstScenePrefetch.h"
#include "engine/resources/DataServices.h"
#include "engine/ui/Screen.h"
#include "rules/DeviceServices.h"
#include "platform/host/DesktopHostBridge.h"
#include "platform/host/WebHostBridge.h"
#include "scenes/AllScenes.h"
#include "scenes/common/GameBackdrop.h"

namespace pelmora {
namespace {

constexpr int startupError = 1;

// A headless run has no window to close: SIGINT or SIGTERM ends it after the frame, so the
// autoplay says how far it got and a scratch folder is removed. A second signal a moment later
// ends it at once; one sent twice together (timeout(1) signals the child, then its group) is one.
volatile std::sig_atomic_t stopSignal = 0;
long long firstStopMilliseconds = 0;

long long MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void StopAfterThisFrame(int signalNumber) {
    constexpr long long sameStopMilliseconds = 500;
    const long long now = MonotonicMilliseconds();
    if (stopSignal == 0) {
        stopSignal = signalNumber;
        firstStopMilliseconds = now;
    } else if (now - firstStopMilliseconds > sameStopMilliseconds) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
    }
}

// The layers above the core plug in here: each adds its systems to the engine and fills its
// AppLayers entry.
// Input and UI run headless too, so a headless game reacts to injected input like a windowed one.
AppLayers InstallLayers(Engine& engine, const CommandLine& options) {
    std::unique_ptr<AudioDevice> audio;
    if (!options.headless) audio = MixerAudioDevice::Create();
    // Headless, or a machine with no sound output: the game runs silently on game time.
    if (!audio) audio = std::make_unique<SilentAudioDevice>();
    SceneRenderer& renderer = InstallEngineLayers(engine, std::move(audio));
    // Headless, the picture shows only around a scene on an output of another shape: a screen of
    // the scene's own shape never decodes it.
    const bool showsBars = !options.headless || Screen::OutputWidth() * Screen::defaultHeight != Screen::OutputHeight() * Screen::defaultWidth;
    renderer.SetBackdrop(GameBackdrop(showsBars));
    // The desktop plays the phone's host: storage is granted, the gallery is the pictures folder.
#ifdef __EMSCRIPTEN__
    // In a browser the picture is offered as a download once it is in the gallery folder.
    engine.AddSystem<DeviceServices>(DeviceServicesSetup{.host = std::make_unique<WebHostBridge>()});
#else
    engine.AddSystem<DeviceServices>(DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>()});
#endif
    AppLayers layers;
    layers.openWindow = [&renderer, &options](Engine& owner) {
#ifdef __EMSCRIPTEN__
        // The page's canvas sets the shape; the size only starts it.
        WindowSettings settings;
        if (options.size) {
            settings.width = options.size->width;
            settings.height = options.size->height;
        }
#else
        const WindowSettings settings = WindowSession::FirstWindow(options.size);
#endif
        std::unique_ptr<RenderDevice> window = RenderDevice::CreateWindowed(settings);
        if (!window) return false;
        SDL_Window* native = SDL_RenderGetWindow(window->NativeRenderer());
        renderer.UseDevice(std::move(window));
        owner.AddSystem<WindowSession>(native);
        return true;
    };
    layers.saveScreenshot = [&renderer](Engine& owner, const std::filesystem::path& path) {
        return renderer.SaveScreenshot(owner, path);
    };
    layers.startAutoplay = Autoplay::Start;
    layers.startMonkey = Monkey::Start;
    return layers;
}

int Fail(const std::string& message) {
    std::cerr << "pelmora: " << message << "\n";
    return startupError;
}

std::string RegisteredScenes(const SceneRegistry& registry) {
    std::string names;
    for (const std::string& name : registry.Names()) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

// --log-level, else PELMORA_LOG, else info headless (tests and CI read it) and warnings and
// errors in a window, where a player's terminal is no place for the game's progress.
std::optional<LogLevel> ChooseLogLevel(const CommandLine& options, std::string& error) {
    if (options.logLevel) return options.logLevel;
    if (const char* configured = std::getenv("PELMORA_LOG"); configured && *configured) {
        return CommandLine::ParseLogLevelValue("PELMORA_LOG", configured, error);
    }
    return options.headless ? LogLevel::Info : LogLevel::Warning;
}

int Run(const CommandLine& options) {
    std::string levelError;
    const std::optional<LogLevel> logLevel = ChooseLogLevel(options, levelError);
    if (!logLevel) return Fail(levelError);
    Log::SetOutputLevel(*logLevel);
    // The back key belongs to the game (menus, pop-ups, the rewarded card); SDL's default would
    // end the Android activity on it. Other platforms ignore the hint.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Without this SDL opens an invisible window and the game plays to nobody, for ever.
    if (!options.headless) {
        WindowSession::NameTheApplication();
        if (const auto problem = RenderDevice::DisplayProblem()) return Fail(*problem + "; use --headless");
    }

    // Before the scratch folder is made, so that no stop from outside can leave it behind.
    if (options.headless) {
        std::signal(SIGINT, StopAfterThisFrame);
        std::signal(SIGTERM, StopAfterThisFrame);
    }

    // The autoplay plays a first start, on a folder of its own unless one is given.
    const std::filesystem::path dataFolder =
        options.dataFolder ? *options.dataFolder
                           : (options.autoplay || options.monkey ? Autoplay::FreshDataFolder() : DataFolder::DefaultPath())
                                 .value_or(std::filesystem::path());
    if (dataFolder.empty()) return Fail("no data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) return Fail("cannot create the data folder " + dataFolder.string() + ": " + error.message());
    // The autoplay's and the monkey's own folder is a scratch folder: gone at exit, after the
    // engine, unless kept; a kept one is named last, where the player looks for it.
    const bool isOwnFolder = (options.autoplay || options.monkey) && !options.dataFolder;
    const bool isScratchFolder = isOwnFolder && !options.keepData;
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> scratchRemoval(
        isScratchFolder ? &dataFolder : nullptr, [](const std::filesystem::path* folder) {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> keptFolderNote(
        isOwnFolder && options.keepData ? &dataFolder : nullptr,
        [](const std::filesystem::path* folder) { std::cout << "data folder kept: " << folder->string() << std::endl; });

    // SDL would pick ALSA and fail to open audio on a machine with no sound device.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Headless, the size is the screen a screenshot shows; the scene itself keeps its shape.
    if (options.headless && options.size) Screen::SetOutputSize(options.size->width, options.size->height);

    std::unique_ptr<Clock> clock;
    if (options.headless) {
        clock = std::make_unique<SimulatedClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    const AssetsSearch assets = AssetsFolder::Find(AssetsFolder::Candidates({
        .installedDataFolder = PELMORA_INSTALL_FULL_DATADIR,
        .installedDataFolderFromPrefix = PELMORA_INSTALL_DATADIR,
        .sourceTree = PELMORA_SOURCE_TREE,
    }));
    if (!assets.folder) return Fail(assets.FailureText());
    Log::Debug("assets folder: " + assets.folder->string() + ", data folder: " + dataFolder.string());
    DataServices dataServices(*assets.folder, dataFolder);
    Engine engine(std::move(clock));
    engine.SetDataFolder(dataFolder);
    // Headless runs are repeatable by default; a child in a window meets fresh pimples each time.
    // The seed is printed either way, so any run can be played again.
    engine.SeedRandom(options.seed.value_or(options.headless ? Engine::defaultSeed : std::random_device{}()));
    std::cout << "seed: " << engine.RandomSeed() << std::endl;
    RegisterAllScenes(engine.Registry());
    FirstScenePrefetch firstImages(engine.Registry().ImagesOf(options.firstScene).atStart);

    const AppLayers layers = InstallLayers(engine, options);
    if (!options.headless && !layers.openWindow(engine)) return Fail("the window could not be opened");
    if (options.autoplay && !layers.startAutoplay(engine)) return Fail("autoplay could not start");

    // The monkey owns the frame count, so that its report comes before the last line.
    const int frames = options.frames.value_or(Monkey::defaultFrames);
    // A scratch folder is gone at exit, so a problem's screenshot goes where the run was started.
    std::filesystem::path monkeyScreenshots = isScratchFolder ? std::filesystem::current_path(error) : dataFolder;
    if (options.monkey && !layers.startMonkey(engine, engine.RandomSeed(), frames, monkeyScreenshots)) {
        return Fail("the monkey could not start");
    }
    if (!engine.Registry().Contains(options.firstScene)) {
        return Fail("unknown scene \"" + options.firstScene + "\" (registered: " + RegisteredScenes(engine.Registry()) + ")");
    }
    const FirstSceneLoad firstScene{
        .isReady = [&firstImages] { return firstImages.IsFinished(); },
        .load = [&engine, &firstImages, &options] {
            firstImages.HandTo(engine);
            engine.LoadScene(options.firstScene);
        },
    };
    const bool isLimited = options.frames || options.monkey;
    const auto keepPlaying = [&engine, isLimited, frames] {
        return stopSignal == 0 && !engine.IsQuitRequested() && (!isLimited || engine.FrameCount() < frames);
    };
    return RunFrameLoop(engine, firstScene, keepPlaying, [&engine, &options, &layers] {
        // Counts as a caught failure when the autoplay stopped short of its picture.
        if (options.autoplay) Autoplay::Succeeded(engine);
        int status = engine.CaughtFailures() > 0 ? 2 : 0;
        // Stopped from outside, the run did not do what it was asked: the shell's code for it.
        if (stopSignal != 0) {
            std::cerr << "pelmora: stopped by signal " << stopSignal << " after " << engine.FrameCount() << " frames\n";
            if (status == 0) status = 128 + stopSignal;
        }
        if (options.screenshot && !layers.saveScreenshot(engine, *options.screenshot)) {
            std::cerr << "pelmora: the screenshot could not be written to " << options.screenshot->string() << "\n";
            if (status == 0) status = startupError;
        }
        std::cout << "frames: " << engine.FrameCount() << ", caught failures: " << engine.CaughtFailures() << std::endl;
        return status;
    });
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const pelmora::CommandLine options = pelmora::CommandLine::Parse(arguments, error);
    if (!error.empty()) {
        std::cerr << "pelmora: " << error << "\n" << pelmora::CommandLine::Usage();
        return 1;
    }
    if (options.showHelp) {
        std::cout << pelmora::CommandLine::Usage();
        return 0;
    }
    if (options.showVersion) {
        std::cout << pelmora::CommandLine::VersionText();
        return 0;
    }
    return pelmora::Run(options);
}
