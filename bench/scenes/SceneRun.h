#pragma once
// One headless game run for the scene benchmarks, built as the app builds it: every engine layer,
// a silent audio device, the shipped assets, a data folder of its own (removed at the end), the
// spa tutorial already seen so a salon opens straight onto its tools.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/resources/DataServices.h"

namespace pelmora {

class SceneRenderer;

class SceneRun {
public:
    SceneRun();
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;
    ~SceneRun();

    // Loads the scene at once and runs its first frame.
    void Start(std::string_view sceneName);
    // One frame's updates, in microseconds.
    double TimedStep();
    // Draws the scene as it stands and presents it.
    void Draw();

    Engine& GetEngine() { return *engine; }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<DataServices> services;
    std::unique_ptr<Engine> engine;
    SceneRenderer* renderer = nullptr;
};

}  // namespace pelmora
