#pragma once
// Every frame of a windowed run, the GL calls it made and its wall time, grouped by scene; and
// the same figures for the floor program, which draws each scene's number of sprites from one
// texture.

#include <cstdint>
#include <string>
#include <vector>

#include "bench/window/GlCounts.h"

namespace pelmora {

// The difference of two readings of the GL counter.
GlCounts operator-(const GlCounts& after, const GlCounts& before);

struct FrameRecord {
    std::size_t scene = 0;
    double milliseconds = 0.0;
    GlCounts calls{};
    double residentMegabytes = 0.0;
    bool isFirstOfVisit = false;
    // Freeing the old scene and building the next at the frame's end, inside its time.
    double buildMilliseconds = 0.0;
};

struct FrameSummary {
    std::string name;
    int visits = 0;
    int frames = 0;
    double meanMilliseconds = 0.0;
    double p99Milliseconds = 0.0;
    double worstMilliseconds = 0.0;
    // The slowest first frame of a visit, and the slowest of the others.
    double firstMilliseconds = 0.0;
    double worstLaterMilliseconds = 0.0;
    double worstBuildMilliseconds = 0.0;
    double meanDraws = 0.0;
    std::uint64_t mostDraws = 0;
    double meanTextures = 0.0;
    // The most draws beyond the frame's different textures plus one for its text.
    std::int64_t mostDrawsOverTextures = 0;
    double meanTextureBinds = 0.0;
    double meanFramebufferBinds = 0.0;
    double meanSprites = 0.0;
    double meanFilledPixels = 0.0;
    double uploadedMegabytes = 0.0;
    double largestUploadMegabytes = 0.0;
    // How many textures that frame uploaded.
    std::uint64_t largestUploadTextures = 0;
    int framesOver33Milliseconds = 0;
    double readMegabytes = 0.0;
    double peakResidentMegabytes = 0.0;
};

class FrameLog {
public:
    // The scene's place in the log, added on first sight.
    std::size_t SceneIndex(const std::string& name);
    void Add(const FrameRecord& frame) { frames.push_back(frame); }
    bool IsEmpty() const { return frames.empty(); }

    // One per scene, in the order they were first entered.
    std::vector<FrameSummary> Summaries() const;

private:
    std::vector<std::string> names;
    std::vector<FrameRecord> frames;
};

// Mean, 99th percentile and worst of the times; zeros when there are none.
struct Spread {
    double mean = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
};
Spread SpreadOf(std::vector<double> milliseconds);

double MegabytesOf(std::uint64_t bytes);

}  // namespace pelmora
