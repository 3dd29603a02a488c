#pragma once
// Plays a script of steps on the running game, one step at a time, injecting input before each
// frame's input phase. Every step has a watchdog on game time: a step that cannot happen fails
// the run at the engine's error boundary (logged at error level and counted, so the app exits
// with an error) and the game quits. It prints one line per scene visited and, when the script
// is done, the gallery copies of the pictures it saved, then quits the game.

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "engine/core/EngineSystem.h"

namespace pelmora {

struct SceneVisit {
    std::string name;
    double enteredAt = 0.0;
    double leftAt = 0.0;
    // Wall time from the end of the frame that asked for it to the new scene started.
    double startMilliseconds = 0.0;
};

class AutoplayDriver : public EngineSystem {
public:
    AutoplayDriver(std::vector<AutoplayStep> steps, std::ostream& report);

    void BeginFrame(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    // The run ended before the script did (the app's frame limit): fails it with the step it was at.
    void CutShort(Engine& engine);

    bool IsFinished() const { return isFinished; }
    bool HasFailed() const { return hasFailed; }
    const std::vector<SceneVisit>& Visits() const { return visits; }
    // The gallery copies of the pictures saved while it played.
    const std::vector<std::filesystem::path>& Pictures() const { return pictures; }

    // Every PNG file below the folder, in name order.
    static std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder);

private:
    using WallClock = std::chrono::steady_clock;

    void Fail(Engine& engine, const std::string& message);
    void Finish(Engine& engine);
    void ReportVisit(const SceneVisit& visit);

    std::vector<AutoplayStep> steps;
    std::ostream& report;
    std::size_t current = 0;
    std::string stepLabel;
    double stepStartedAt = -1.0;
    WallClock::time_point lastFrameEnd = WallClock::now();
    std::vector<SceneVisit> visits;
    std::vector<std::filesystem::path> pictures;
    // Gallery copies written in this process before the driver came: not its pictures.
    std::size_t earlierGalleryCopies = 0;
    bool isFinished = false;
    bool hasFailed = false;
};

}  // namespace pelmora
