#pragma once
// What the monkey watches after every frame, each with the bound that makes it a problem:
// a failure caught at the engine's error boundary, an error-level log line the game does not
// write by design, a frame that works too long (a hang), a stretch with a way out on screen
// but no press taken by anything (stuck), a pop-up open with nothing on screen to close it,
// and memory that keeps growing across scene visits.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace pelmora {

class Engine;

struct MonkeyBounds {
    // The main thread's processor time in one frame: a frame that works this long is a hang
    // however busy the machine is.
    double hangMilliseconds = 5000.0;
    // Wall time without a frame ending: the watchdog's bound for a frame that never ends
    // (a deadlock or an endless loop), generous so that a stalled machine is not taken for it.
    double stalledSeconds = 120.0;
    // Game time with taps and buttons to take them, but no press taken.
    double stuckSeconds = 60.0;
    // Game time in one scene; every scene of the game can be left well within it.
    double sceneSeconds = 20.0 * 60.0;
    double popUpSeconds = 20.0;
    // The resident memory is read at every scene start, in windows of this many starts. What a
    // scene holds depends on the one before, so one reading says little; growing is when even
    // the least reading of a window lies above the most of every window before it.
    int memoryWindow = 20;
    double memoryGrowth = 0.10;
    double memorySlackMegabytes = 16.0;
};

class MonkeyWatch {
public:
    explicit MonkeyWatch(MonkeyBounds bounds = {});
    MonkeyWatch(const MonkeyWatch&) = delete;
    MonkeyWatch& operator=(const MonkeyWatch&) = delete;
    ~MonkeyWatch();

    // After a frame that took `frameMilliseconds` of the main thread's processor time: the
    // first problem seen, or nothing.
    std::optional<std::string> AfterFrame(Engine& engine, double frameMilliseconds, bool hasWayOut);
    // A new scene: a visit counted, and the memory sampled.
    std::optional<std::string> OnSceneLoaded(Engine& engine);

    const std::map<std::string, int>& Visits() const { return visits; }
    // The least reading of the first and of the latest whole window, and the most of all.
    double FirstFloorMegabytes() const { return firstFloor; }
    double LatestFloorMegabytes() const { return latestFloor; }
    double PeakMegabytes() const { return peakMegabytes; }
    // No floor is known before the first whole window of scene starts.
    bool HasMemoryFloors() const { return windowsDone > 0; }
    int MemoryWindow() const { return bounds.memoryWindow; }

    static double ResidentMegabytes();
    // Error lines the game writes on purpose, for faults it reports and survives (missing
    // data the player cannot cause is not among them).
    static bool IsByDesign(const std::string& line);

private:
    std::optional<std::string> CheckPopUps(Engine& engine);

    MonkeyBounds bounds;
    int logSink = -1;
    std::mutex logMutex;
    std::vector<std::string> errorLines;

    std::map<std::string, int> visits;
    double sceneSince = 0.0;
    double lastResponseAt = 0.0;
    double wayOutSince = -1.0;
    std::map<std::uint64_t, double> popUpsWithoutExit;
    int windowReadings = 0;
    double windowFloor = 0.0;
    double windowPeak = 0.0;
    int windowsDone = 0;
    double peakBeforeWindow = 0.0;
    double firstFloor = 0.0;
    double latestFloor = 0.0;
    double peakMegabytes = 0.0;
};

}  // namespace pelmora
