#pragma once
// The floor: plain SDL in a window of the game's size, each frame one clear and the scene's
// number of sprites from one texture, covering the same pixels as the scene's draws, in one
// geometry call. Run in a process of its own so that its memory is its own.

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

struct FloorFigures {
    double meanMilliseconds = 0.0;
    double p99Milliseconds = 0.0;
    double worstMilliseconds = 0.0;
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
inline constexpr int floorFramesPerScene = 240;

// In the floor's own process: draws every scene and writes its figures on standard output.
int DrawFloor(const std::vector<FloorScene>& scenes);
// Spawns this program with --floor and reads its figures back; nothing when it fails.
std::optional<FloorRun> SpawnFloor(const std::vector<FloorScene>& scenes);
// The arguments after --floor, as SpawnFloor writes them.
std::vector<FloorScene> FloorScenesFrom(int count, char** arguments);

}  // namespace pelmora
