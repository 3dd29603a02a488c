#pragma once
// The timing run's figures as markdown: one row per scene, the whole run, the goals, and the
// autoplay's own lines.

#include <map>
#include <string>
#include <vector>

#include "bench/game/DrawProbe.h"
#include "bench/game/FrameTimer.h"

namespace pelmora {

class AutoplayDriver;

// The same autoplay in a process of its own, without the probes; below zero (empty) when it failed.
struct AloneFigures {
    // From spawning the process to its first drawn frame.
    double firstFrameMilliseconds = -1.0;
    // The same for a minimal SDL program drawing one frame on the same software renderer.
    double floorFirstFrameMilliseconds = -1.0;
    double peakMegabytes = -1.0;
    // One a play: the whole game, then each loop of the salon line.
    std::vector<double> residentAfterPlays;
};

struct RunFigures {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int frames = 0;
    double peakMegabytes = 0.0;
    AloneFigures alone;
    double laterStartWorstMilliseconds = -1.0;
    int caughtFailures = 0;
    std::map<std::string, int> errorLines;
    bool pictureSaved = false;
    bool hasAcceleratedRenderer = false;
    PictureSaveFigures pictureSave;
    int soakLoops = 0;
    // Image files decoded by every thread, and how many different files those were.
    std::uint64_t imageDecodes = 0;
};

class TimingTable {
public:
    void SetRun(RunFigures figures) { run = std::move(figures); }

    std::string Markdown(const std::vector<SceneFigures>& scenes, const std::string& autoplayLines) const;

private:
    RunFigures run;
};

}  // namespace pelmora
