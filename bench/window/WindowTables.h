#pragma once
// The windowed run as markdown: the GL calls a frame per scene, the times and memory against the
// floor, the floor's own figures, and the goals met or missed.

#include <string>
#include <vector>

#include "bench/window/FloorRun.h"
#include "bench/window/FrameLog.h"

namespace pelmora {

struct WindowRun {
    std::vector<FrameSummary> scenes;
    FloorRun floor;
    int frames = 0;
    double playSeconds = 0.0;
    double gameSeconds = 0.0;
    double peakResidentMegabytes = 0.0;
    bool isPlayedThrough = false;
    int caughtFailures = 0;
    std::string sceneLines;
};

namespace WindowTables {

std::string Markdown(const WindowRun& run);

}  // namespace WindowTables
}  // namespace pelmora
