#include "bench/game/FrameTimer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/game/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/resources/ImagePrefetch.h"

namespace pelmora {
namespace {

double MillisecondsBetween(FrameTimer::Clock::time_point from, FrameTimer::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void FrameTimer::FrameBegins() {
    AllocationCounter::FrameBegan();
    allocationsAtFrameStart = AllocationCounter::OnThisThread();
    framesInVisitAtFrameStart = framesInVisit;
}

void FrameTimer::BeginFrame(Engine&) {
    logicStart = Clock::now();
    prefetchWaitAtStart = ImagePrefetch::TotalWaitSeconds();
}

void FrameTimer::AfterUpdate(Engine&) {
    if (scenes.empty()) return;
    // The prefetch total only grows, so this frame's share is a difference: from 0.250 s to 0.262
    // s is 12 ms, and a 20 ms frame then counts 8 ms as logic.
    const double waited = (ImagePrefetch::TotalWaitSeconds() - prefetchWaitAtStart) * 1000.0;
    const double spent = MillisecondsBetween(logicStart, Clock::now()) - waited;
    SceneFigures& figures = Current();
    figures.prefetchWaitWorstMilliseconds = std::max(figures.prefetchWaitWorstMilliseconds, waited);
    ++figures.frames;
    ++framesInVisit;
    figures.logicTotalMilliseconds += spent;
    figures.logicWorstMilliseconds = std::max(figures.logicWorstMilliseconds, spent);
}

void FrameTimer::EndOfFrame(Engine&) {
    if (!scenes.empty()) {
        // The count is read before this system's own reading of the memory allocates.
        const std::uint64_t allocated = AllocationCounter::OnThisThread() - allocationsAtFrameStart;
        // Nothing changed since the last frame's end either: the first lookup after a change
        // may refill its list, which is the change's cost, not the steady frame's.
        const bool isSteady = framesInVisitAtFrameStart >= 2 && HierarchyVersion::Current() == hierarchyAtLastFrameEnd;
        AllocationCounter::FrameEnded(isSteady);
        SceneFigures& figures = Current();
        figures.peakMegabytes = std::max(figures.peakMegabytes, PeakMegabytes());
        figures.allocations += allocated;
        figures.allocationsWorst = std::max(figures.allocationsWorst, allocated);
        if (isSteady) {
            ++figures.steadyFrames;
            figures.steadyAllocations += allocated;
            if (allocated > 0) ++figures.steadyFramesAllocating;
        }
    }
    hierarchyAtLastFrameEnd = HierarchyVersion::Current();
    lastFrameEnd = Clock::now();
}

void FrameTimer::OnSceneLoaded(Engine& engine, Scene&) {
    const double start = MillisecondsBetween(lastFrameEnd, Clock::now());
    const std::string& name = engine.ActiveSceneName();
    // The size before the push is the new entry's index; a revisited name keeps its old one and
    // adds to the same figures.
    auto [position, isNew] = positions.try_emplace(name, scenes.size());
    if (isNew) scenes.push_back({.name = name});
    current = position->second;
    SceneFigures& figures = scenes[current];
    ++figures.visits;
    figures.startWorstMilliseconds = std::max(figures.startWorstMilliseconds, start);
    if (figures.firstStartMilliseconds < 0.0) figures.firstStartMilliseconds = start;
    // The flag covers the process, not the scene: only the very first start is left out, and a
    // return to that scene counts.
    if (hasStartedOnce) figures.laterStartWorstMilliseconds = std::max(figures.laterStartWorstMilliseconds, start);
    hasStartedOnce = true;
    framesInVisit = 0;
}

// Needs a loaded scene. The reference may dangle once a new scene grows the vector.
SceneFigures& FrameTimer::Current() { return scenes[current]; }

namespace {

// A kilobyte figure of /proc/self/status in megabytes; below zero when missing.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // strtod skips the padding and stops at the unit: 153600 kB gives 150.0.
        if (line.starts_with(field)) return std::strtod(line.c_str() + field.size(), nullptr) / 1024.0;
    }
    return -1.0;
}

}  // namespace

// The process's own high-water mark: getrusage's carries over from the parent across exec,
// which a spawned run (bench_game --alone) must not report.
double FrameTimer::PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

double FrameTimer::ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double FrameTimer::LaterStartWorstMilliseconds() const {
    double worst = -1.0;
    for (const SceneFigures& scene : scenes) worst = std::max(worst, scene.laterStartWorstMilliseconds);
    return worst;
}

}  // namespace pelmora
