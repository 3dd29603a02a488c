#include "app/monkey/MonkeyDriver.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "app/autoplay/AutoplayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"
#include "rules/PictureWriter.h"
#include "rules/SalonLine.h"

namespace pelmora {

MonkeyDriver::MonkeyDriver(MonkeySetup monkeySetup, std::ostream& output)
    : setup(std::move(monkeySetup)), report(output), gestures(setup.seed), watch(setup.bounds) {
    stallWatch = std::thread([this] { WatchForStalls(); });
}

MonkeyDriver::~MonkeyDriver() {
    {
        const std::lock_guard lock(stallMutex);
        isStopping = true;
    }
    stallWake.notify_all();
    stallWatch.join();
}

double MonkeyDriver::ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void MonkeyDriver::WatchForStalls() {
    std::unique_lock lock(stallMutex);
    int lastSeen = -1;
    WallClock::time_point lastProgress = WallClock::now();
    while (!stallWake.wait_for(lock, std::chrono::seconds(1), [this] { return isStopping; })) {
        const int ended = framesEnded.load();
        if (ended != lastSeen) {
            lastSeen = ended;
            lastProgress = WallClock::now();
            continue;
        }
        if (WallClock::now() - lastProgress < std::chrono::duration<double>(setup.bounds.stalledSeconds)) continue;
        // Nothing on the main thread can be trusted now: one line, and out with the monkey's status.
        std::fprintf(stdout, "monkey: seed %u, frame %d: hang: no frame ended for %.0f s\nframes: %d, caught failures: 1\n",
                     setup.seed, frameNow.load(), setup.bounds.stalledSeconds, frameNow.load());
        std::fflush(stdout);
        std::_Exit(2);
    }
}

void MonkeyDriver::BeginFrame(Engine& engine) {
    frameStartMilliseconds = ThreadMilliseconds();
    frameNow = engine.FrameCount();
    if (isFinished || hasFailed) return;
    if (gestureFrame >= gesture.frames.size()) {
        const std::vector<MonkeyTarget> targets = MonkeyTargets::OnScreen(engine);
        hasWayOut = std::any_of(targets.begin(), targets.end(), [](const MonkeyTarget& target) { return !target.isDraggable; });
        gesture = gestures.Next(targets);
        gestureFrame = 0;
    }
    if (gestureFrame < gesture.frames.size()) Apply(gesture.frames[gestureFrame++]);
}

void MonkeyDriver::Apply(const MonkeyFrame& frame) {
    using Kind = MonkeyEvent::Kind;
    for (const MonkeyEvent& event : frame) {
        switch (event.kind) {
        case Kind::Down: Input::InjectPointerDown(event.point); break;
        case Kind::Move: Input::InjectPointerMove(event.point); break;
        case Kind::Up: Input::InjectPointerUp(event.point); break;
        case Kind::BackDown: Input::InjectKeyDown(Input::backKey); break;
        case Kind::BackUp: Input::InjectKeyUp(Input::backKey); break;
        case Kind::Resize:
            Screen::SetOutputSize(static_cast<int>(event.point.x), static_cast<int>(event.point.y));
            break;
        }
    }
}

void MonkeyDriver::EndOfFrame(Engine& engine) {
    ++framesEnded;
    if (isFinished || hasFailed) return;
    // A save finishes before the next frame, so its outcome lands on the same frame in every
    // replay of the seed.
    PictureWriter::Shared().WaitUntilIdle();
    if (engine.IsQuitRequested()) {
        // Started again like a child reopens the app; the next scene load counts the visit.
        ++relaunches;
        engine.CancelQuit();
        engine.LoadScene(std::string(sceneNames::home));
    }
    const double milliseconds = ThreadMilliseconds() - frameStartMilliseconds;
    if (const std::optional<std::string> problem = watch.AfterFrame(engine, milliseconds, hasWayOut)) {
        Fail(engine, *problem);
        return;
    }
    if (engine.FrameCount() >= setup.frames) Finish(engine);
}

void MonkeyDriver::OnSceneLoaded(Engine& engine, Scene&) {
    if (isFinished || hasFailed) return;
    if (const std::optional<std::string> problem = watch.OnSceneLoaded(engine)) Fail(engine, *problem);
}

void MonkeyDriver::Fail(Engine& engine, const std::string& problem) {
    hasFailed = true;
    const std::filesystem::path screenshot =
        !setup.screenshot.empty()
            ? setup.screenshot
            : (setup.screenshotFolder.empty() ? engine.DataFolder() : setup.screenshotFolder) / ("monkey-seed" + std::to_string(setup.seed) + "-frame" +
                                     std::to_string(engine.FrameCount()) + ".png");
    SceneRenderer* renderer = engine.GetSystem<SceneRenderer>();
    const bool saved = renderer != nullptr && renderer->SaveScreenshot(engine, screenshot);
    const std::string message = "monkey: seed " + std::to_string(setup.seed) + ", frame " +
                                std::to_string(engine.FrameCount()) + " (" + gesture.name + ", scene " +
                                engine.ActiveSceneName() + "): " + problem;
    report << message << "\n"
           << (saved ? "screenshot: " + screenshot.string() : std::string("no screenshot could be saved")) << std::endl;
    engine.RunGuarded(nullptr, "monkey", [&] { throw EngineError(message); });
    engine.RequestQuit();
}

void MonkeyDriver::Finish(Engine& engine) {
    isFinished = true;
    report << "scenes visited:";
    for (const auto& [scene, count] : watch.Visits()) report << " " << scene << " " << count << ",";
    report << " relaunches " << relaunches << "\n";
    report << "pictures saved: " << AutoplayDriver::PicturesIn(engine.DataFolder()).size() << "\n";
    if (watch.HasMemoryFloors()) {
        report << "memory at scene starts: least " << static_cast<int>(watch.FirstFloorMegabytes())
               << " MB resident in the first window, " << static_cast<int>(watch.LatestFloorMegabytes())
               << " MB in the last, " << static_cast<int>(watch.PeakMegabytes()) << " MB at most" << std::endl;
    } else {
        report << "memory at scene starts: not measured (fewer than " << watch.MemoryWindow() << " scene starts)"
               << std::endl;
    }
    engine.RequestQuit();
}

}  // namespace pelmora
