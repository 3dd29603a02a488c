#include "tests/support/Harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/SimulatedClock.h"
#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Language.h"
#include "engine/text/StringTable.h"
#include "engine/ui/ScreenArea.h"
#include "engine/ui/Screen.h"
#include "scenes/AllScenes.h"
#include "scenes/common/GameBackdrop.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
std::filesystem::path Harness::MakeDataFolder() { return MakeTemporaryFolder("pelmora-test"); }

Harness::Harness(HarnessOptions options)
    : dataFolder(options.dataFolder.empty() ? MakeDataFolder() : options.dataFolder),
      ownsDataFolder(options.dataFolder.empty()) {
    Log::SetStandardErrorEnabled(false);
    // Tests never need a sound card; without this the system's audio library prints its search.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Work posted by an earlier test must not run in this one.
    MainThreadQueue::Shared().Clear();
    // Every test starts in English whatever this machine's locale; a test of the choice sets
    // its own list of preferred locales.
    Languages::SetPreferredLocalesSource([] { return std::vector<std::string>{}; });
    StringTable::SetCurrent("en");
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    Screen::SetOutputSize(options.outputSize.width, options.outputSize.height);
    engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(framesPerSecond));
    renderer = &InstallEngineLayers(*engine, std::make_unique<SilentAudioDevice>());
    engine->SetDataFolder(dataFolder);
    const std::filesystem::path assetsFolder =
        options.assetsFolder.empty() ? std::filesystem::path(PELMORA_SOURCE_DIR) / "assets" : options.assetsFolder;
    dataServices = std::make_unique<DataServices>(assetsFolder, dataFolder);
    if (options.registersGameScenes) RegisterAllScenes(engine->Registry());
    renderer->SetBackdrop(GameBackdrop());
}

Harness::~Harness() {
    // The engine goes before the data services, and both go before the queue is cleared and the
    // folder removed, so work queued during their teardown is dropped too.
    engine.reset();
    dataServices.reset();
    Screen::SetOutputSize(Screen::defaultWidth, Screen::defaultHeight);
    MainThreadQueue::Shared().Clear();
    Languages::SetPreferredLocalesSource({});
    if (ownsDataFolder) {
        // With an error_code a failed delete is reported here instead of thrown; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    Log::SetStandardErrorEnabled(true);
}

bool Harness::LoadScene(std::string_view name) {
    const bool loaded = engine->LoadScene(name);
    EXPECT_TRUE(loaded) << "scene \"" << name << "\" is not registered";
    return loaded;
}

void Harness::StepFrames(int frames) { engine->StepFrames(frames); }

// Partial frames round up: 0.01 s is 0.6 of a frame and becomes 1. 0 s stays at 0 frames, since
// the ceiling of -0.000001 is zero.
void Harness::StepSeconds(double seconds) {
    // The small allowance keeps 2.5 s at 150 frames despite rounding in seconds * 60.
    StepFrames(static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-6)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double deadline = engine->Now() + maxSeconds;
    // The condition is tested before the deadline, so it gets a last look after the final frame.
    // With maxSeconds 0 it is tested once and no frame runs.
    while (!condition()) {
        if (engine->Now() >= deadline) {
            ADD_FAILURE() << "condition not met within " << maxSeconds << " s of game time";
            return false;
        }
        engine->Step();
    }
    return true;
}

std::optional<Rect> Harness::ScreenRectOf(const SceneObject& object) {
    std::optional<Rect> area = ScreenArea::Of(object);
    if (!area) ADD_FAILURE() << object.Path() << " has no layout rectangle or world sprite to find on screen";
    return area;
}

bool Harness::Tap(const SceneObject& object) {
    const std::optional<Rect> area = ScreenRectOf(object);
    if (!area) return false;
    TapAt(area->Center());
    return true;
}

bool Harness::Tap(std::string_view nameOrPath) {
    const SceneObject* object = Find(nameOrPath);
    if (!object) {
        ADD_FAILURE() << "nothing to tap: no active object \"" << nameOrPath << "\"";
        return false;
    }
    return Tap(*object);
}

void Harness::TapAt(Vector2 screenPoint) {
    Input::InjectPointerDown(screenPoint);
    // Without a frame in between, the press and the release would both arrive in the same frame.
    engine->Step();
    Input::InjectPointerUp(screenPoint);
    engine->Step();
}

void Harness::Drag(Vector2 from, Vector2 to, int frames) {
    Input::InjectPointerDown(from);
    engine->Step();
    // A zero or negative count still makes one move. With 4 frames the fractions are 0.25, 0.5,
    // 0.75 and 1, so the last move reaches `to` before the release, and the whole drag takes 6
    // frames.
    const int steps = std::max(1, frames);
    for (int step = 1; step <= steps; ++step) {
        const float fraction = static_cast<float>(step) / static_cast<float>(steps);
        Input::InjectPointerMove(from + (to - from) * fraction);
        engine->Step();
    }
    Input::InjectPointerUp(to);
    engine->Step();
}

void Harness::PressBack() { PressKey(Input::backKey); }

void Harness::PressKey(std::string_view name) {
    Input::InjectKeyDown(name);
    engine->Step();
    Input::InjectKeyUp(name);
    engine->Step();
}

bool Harness::Screenshot(const std::filesystem::path& path) {
    const bool saved = renderer->SaveScreenshot(*engine, path);
    EXPECT_TRUE(saved) << "screenshot " << path << " not written";
    return saved;
}

}  // namespace pelmora
