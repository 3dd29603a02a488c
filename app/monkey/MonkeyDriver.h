#pragma once
// Plays the game with random fingers for a number of frames (see MonkeyGestures), injecting
// each frame's events before its input phase, and watches every frame (see MonkeyWatch). On the
// first problem it prints the seed, the frame and what it saw, saves a screenshot, counts the
// problem at the engine's error boundary (so the app exits with 2) and quits. At the end it
// prints the scenes visited with their counts, the pictures saved and the memory seen.
// When the game quits by its own will (the back key on the home screen), the monkey starts it
// again on the home screen, as a child reopens the app.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "app/monkey/MonkeyGestures.h"
#include "app/monkey/MonkeyWatch.h"
#include "engine/core/EngineSystem.h"

namespace pelmora {

struct MonkeySetup {
    std::uint32_t seed = 0;
    int frames = 0;
    // Where the screenshot of a problem goes; empty: a file named by seed and frame in
    // `screenshotFolder`, or in the data folder when that is empty too.
    std::filesystem::path screenshot;
    std::filesystem::path screenshotFolder;
    MonkeyBounds bounds;
};

class MonkeyDriver : public EngineSystem {
public:
    MonkeyDriver(MonkeySetup setup, std::ostream& report);
    MonkeyDriver(const MonkeyDriver&) = delete;
    MonkeyDriver& operator=(const MonkeyDriver&) = delete;
    ~MonkeyDriver() override;

    void BeginFrame(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    bool HasFailed() const { return hasFailed; }
    bool IsFinished() const { return isFinished; }
    int Relaunches() const { return relaunches; }
    const MonkeyWatch& Watch() const { return watch; }

private:
    using WallClock = std::chrono::steady_clock;

    // The main thread's processor time so far.
    static double ThreadMilliseconds();
    // Runs on a thread of its own: a frame that never ends cannot report itself.
    void WatchForStalls();
    void Apply(const MonkeyFrame& frame);
    void Fail(Engine& engine, const std::string& problem);
    void Finish(Engine& engine);

    MonkeySetup setup;
    std::ostream& report;
    MonkeyGestures gestures;
    MonkeyWatch watch;
    MonkeyGesture gesture;
    std::size_t gestureFrame = 0;
    bool hasWayOut = false;
    double frameStartMilliseconds = 0.0;
    std::atomic<int> framesEnded{0};
    std::atomic<int> frameNow{0};
    std::mutex stallMutex;
    std::condition_variable stallWake;
    bool isStopping = false;
    std::thread stallWatch;
    int relaunches = 0;
    bool isFinished = false;
    bool hasFailed = false;
};

}  // namespace pelmora
