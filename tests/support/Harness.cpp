#include "tests/support/Harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/SimulatedClock.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

}  // namespace

Harness::Harness() : dataFolder(MakeTemporaryFolder()) {
    Log::SetStandardErrorEnabled(false);
    // Work posted by an earlier test must not run in this one.
    MainThreadQueue::Shared().Clear();
    engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(framesPerSecond));
    engine->SetDataFolder(dataFolder);
    dataServices = std::make_unique<DataServices>(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder);
    RegisterAllScenes(engine->Registry());
}

Harness::~Harness() {
    engine.reset();
    dataServices.reset();
    MainThreadQueue::Shared().Clear();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    Log::SetStandardErrorEnabled(true);
}

bool Harness::LoadScene(std::string_view name) {
    const bool loaded = engine->LoadScene(name);
    EXPECT_TRUE(loaded) << "scene \"" << name << "\" is not registered";
    return loaded;
}

void Harness::StepFrames(int frames) { engine->StepFrames(frames); }

void Harness::StepSeconds(double seconds) {
    // The small allowance keeps 2.5 s at 150 frames despite rounding in seconds * 60.
    StepFrames(static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-6)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double deadline = engine->Now() + maxSeconds;
    while (!condition()) {
        if (engine->Now() >= deadline) {
            ADD_FAILURE() << "condition not met within " << maxSeconds << " s of game time";
            return false;
        }
        engine->Step();
    }
    return true;
}

}  // namespace pelmora
