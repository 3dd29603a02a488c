#pragma once
// The floor: plain SDL in a window of the game's size, each frame one clear and the scene's
// number of sprites from one texture, covering the same pixels as the scene's draws, in one
// geometry call. Run in a process of its own so that its memory is its own, after each visit.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/window/GlCounts.h"

namespace pelmora {

struct FloorScene {
    std::string name;
    int sprites = 1;
    double filledPixels = 0.0;
};

// One run of the floor program: every frame's time and what it called.
struct FloorVisit {
    std::vector<double> milliseconds;
    double meanDraws = 0.0;
    double meanTextureBinds = 0.0;
    double peakResidentMegabytes = 0.0;
    std::string glRenderer;
};

struct FloorFigures {
    double meanMilliseconds = 0.0;
    double p99Milliseconds = 0.0;
    double worstMilliseconds = 0.0;
    // The slowest first frame of its runs.
    double firstMilliseconds = 0.0;
    double meanDraws = 0.0;
    double meanTextureBinds = 0.0;
};

struct FloorRun {
    std::map<std::string, FloorFigures> scenes;
    double peakResidentMegabytes = 0.0;
    std::string glRenderer;
};

inline constexpr int floorWindowWidth = 1080;
inline constexpr int floorWindowHeight = 1920;
// Frames of each floor run: one after every visit, so that it meets the load the visit met.
inline constexpr int floorFramesPerVisit = 90;

// In the floor's own process: draws the scene and writes its figures on standard output.
int DrawFloor(const FloorScene& scene, int frames);
// Spawns this program with --floor and reads its figures back; nothing when it fails.
std::optional<FloorVisit> SpawnFloor(const FloorScene& scene, int frames);
// The arguments after --floor, as SpawnFloor writes them: name, sprites, pixels, frames.
std::optional<std::pair<FloorScene, int>> FloorSceneFrom(int count, char** arguments);

// The floor runs of a whole play, gathered per scene.
class FloorLog {
public:
    void Add(const std::string& scene, const FloorVisit& visit);
    FloorRun Result() const;
    bool HasFailed() const { return hasFailed; }
    void MarkFailed() { hasFailed = true; }

private:
    std::map<std::string, std::vector<FloorVisit>> visits;
    bool hasFailed = false;
};

}  // namespace pelmora
