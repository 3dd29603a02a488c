#pragma once
// Boots the engine the way tests need it: headless, on the 60 fps simulated clock, with a fresh
// temporary data folder (removed at the end), every scene registered, stderr quiet and every log
// line captured. Waiting on the loop always has a bound (RunUntil), so a broken timer fails the
// test instead of hanging it.

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/DataServices.h"

namespace pelmora {

class Harness {
public:
    static constexpr int framesPerSecond = 60;

    Harness();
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

private:
    LogCapture capture;
    std::filesystem::path dataFolder;
    std::unique_ptr<DataServices> dataServices;
    std::unique_ptr<Engine> engine;
};

}  // namespace pelmora
