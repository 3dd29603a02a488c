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

struct RunFigures {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int frames = 0;
    double firstFrameMilliseconds = 0.0;
    double peakMegabytes = 0.0;
    // The same autoplay in a process of its own without the probes; below zero when it failed.
    double alonePeakMegabytes = -1.0;
    int caughtFailures = 0;
    std::map<std::string, int> errorLines;
    bool pictureSaved = false;
    bool hasAcceleratedRenderer = false;
    PictureSaveFigures pictureSave;
    int soakLoops = 0;
};

class TimingTable {
public:
    static constexpr int soakCheckpointLoop = 20;

    // Called after every frame of a soak: notes the peak memory once loop 20 is done.
    void NoteSoak(const FrameTimer& timer);
    void SetRun(RunFigures figures) { run = std::move(figures); }

    std::string Markdown(const std::vector<SceneFigures>& scenes, const std::string& autoplayLines) const;

private:
    RunFigures run;
    double peakAfterCheckpoint = -1.0;
};

}  // namespace pelmora
