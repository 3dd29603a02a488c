#pragma once
// Boots the engine the way tests need it: headless, on the 60 fps simulated clock, with a fresh
// temporary data folder (removed at the end), every scene registered, stderr quiet and every log
// line captured. Waiting on the loop always has a bound (RunUntil), so a broken timer fails the
// test instead of hanging it.
//
// It plays like a finger: taps, drags and the back key go through the same input queue as the
// window's events, one frame per press and per release. Screen points are output pixels (where
// the game shows on the window: the 1080 x 1920 scene itself unless a test gives another shape),
// origin bottom-left, y up. The renderer draws only the frames a test looks at (Screenshot, a
// capture).

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/resources/DataServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace pelmora {

class SceneRenderer;

struct HarnessOptions {
    // Shared between two harnesses to play a later launch on the same saved state; empty: a
    // fresh temporary folder, removed at the end.
    std::filesystem::path dataFolder{};
    // Off for tests that register stand-ins under the game's scene names.
    bool registersGameScenes = true;
    // Empty: the shipped assets folder. Tests of bad catalogue data point it at a copy with one
    // file changed.
    std::filesystem::path assetsFolder{};
    // The window's shape the game is shown in; the scene keeps its 1080 x 1920 and is letterboxed.
    PixelSize outputSize{Screen::defaultWidth, Screen::defaultHeight};
};

class Harness {
public:
    static constexpr int framesPerSecond = 60;

    explicit Harness(HarnessOptions options = {});
    // A fresh temporary folder for HarnessOptions::dataFolder; the caller removes it.
    static std::filesystem::path MakeDataFolder();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    Engine& GetEngine() { return *engine; }
    SceneRegistry& Registry() { return engine->Registry(); }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    const LogCapture& Log() const { return capture; }
    SettingsStore& Settings() { return dataServices->Store(); }

    // Loads at once (between frames); an unknown name fails the test and returns false.
    bool LoadScene(std::string_view name);
    void StepFrames(int frames);
    // As many whole frames as cover the time (2.5 s: 150 frames).
    void StepSeconds(double seconds);
    // Steps frames until the condition holds (checked before each frame too); when maxSeconds of
    // game time pass first the test fails and this returns false.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    // Engine::Find: active objects of the active, then the persistent scene.
    SceneObject* Find(std::string_view nameOrPath) const { return engine->Find(nameOrPath); }

    // Where the object shows on the output: the bounds of its layout rectangle, else of its world
    // sprite, through the letterbox; nothing (and a test failure) for an object with neither.
    std::optional<Rect> ScreenRectOf(const SceneObject& object);
    // A press at the centre of the object's screen rectangle, released on the next frame; false
    // when it has none.
    bool Tap(const SceneObject& object);
    // Looks the object up first; a missing object fails the test.
    bool Tap(std::string_view nameOrPath);
    void TapAt(Vector2 screenPoint);
    // Presses at `from`, moves in `frames` even steps (one a frame) to `to`, releases there.
    void Drag(Vector2 from, Vector2 to, int frames);
    // The back key (Escape) pressed, then released on the next frame.
    void PressBack();
    // A key pressed, then released on the next frame.
    void PressKey(std::string_view name);
    // Draws the scene as it stands and writes it as the output shows it, as a PNG file; false (and
    // a test failure) when it cannot.
    bool Screenshot(const std::filesystem::path& path);
    SceneRenderer& Renderer() { return *renderer; }

private:
    LogCapture capture;
    std::filesystem::path dataFolder;
    bool ownsDataFolder = false;
    std::unique_ptr<DataServices> dataServices;
    std::unique_ptr<Engine> engine;
    SceneRenderer* renderer = nullptr;
};

}  // namespace pelmora
