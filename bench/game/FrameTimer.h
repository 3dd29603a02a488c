#pragma once
// Measures each frame's game logic (every Start and Update, delayed calls, sequences and the
// animation and sound systems that run after them) and groups the figures by scene.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace pelmora {

struct SceneFigures {
    std::string name;
    int visits = 0;
    int frames = 0;
    double logicTotalMilliseconds = 0.0;
    double logicWorstMilliseconds = 0.0;
    // The slowest start of the scene among its visits, and the first visit's apart: the first
    // start of the process pays for what later ones find ready.
    double startWorstMilliseconds = 0.0;
    double firstStartMilliseconds = -1.0;
    double laterStartWorstMilliseconds = -1.0;
    // Waiting for the loading screen's prefetch: left out of the logic figures, since at real
    // time the loading screen's 2.5 s cover the decoding.
    double prefetchWaitWorstMilliseconds = 0.0;
    double softwareDrawMilliseconds = -1.0;
    double glDrawMilliseconds = -1.0;
    double floorDrawMilliseconds = -1.0;
    int spritesInFloor = 0;
    double peakMegabytes = 0.0;
    // Heap allocations of the whole frame (Step up to the end-of-frame phase) on its own thread.
    std::uint64_t allocations = 0;
    std::uint64_t allocationsWorst = 0;
    // Steady frames: not a visit's first two, and nothing in the trees made, moved, switched
    // or freed; those of them that allocated, and what they allocated.
    int steadyFrames = 0;
    int steadyFramesAllocating = 0;
    std::uint64_t steadyAllocations = 0;
};

class FrameTimer : public EngineSystem {
public:
    using Clock = std::chrono::steady_clock;

    // From the frame's start, so taps routed to buttons count as the frame's logic too.
    void BeginFrame(Engine& engine) override;
    void AfterUpdate(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    // In the order the scenes were first entered.
    const std::vector<SceneFigures>& Scenes() const { return scenes; }
    SceneFigures& Current();
    // Called just before Engine::Step, so the allocation count covers the whole frame.
    void FrameBegins();
    // Frames of the current visit so far.
    int FramesInVisit() const { return framesInVisit; }

    // The process's peak resident memory so far, and its resident memory now.
    static double PeakMegabytes();
    static double ResidentMegabytes();
    // The slowest start of any scene but the process's first one.
    double LaterStartWorstMilliseconds() const;

private:
    std::vector<SceneFigures> scenes;
    std::map<std::string, std::size_t> positions;
    std::size_t current = 0;
    Clock::time_point logicStart{};
    double prefetchWaitAtStart = 0.0;
    Clock::time_point lastFrameEnd = Clock::now();
    int framesInVisit = 0;
    bool hasStartedOnce = false;
    std::uint64_t allocationsAtFrameStart = 0;
    std::uint64_t hierarchyAtLastFrameEnd = 0;
    int framesInVisitAtFrameStart = 0;
};

}  // namespace pelmora
