#include "app/autoplay/AutoplayDriver.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <system_error>

#include "app/autoplay/AutoplaySteps.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "rules/PictureWriter.h"

namespace pelmora {

AutoplayDriver::AutoplayDriver(std::vector<AutoplayStep> script, std::ostream& output)
    : steps(std::move(script)), report(output), earlierGalleryCopies(PictureWriter::Shared().GalleryCopies().size()) {}

void AutoplayDriver::BeginFrame(Engine& engine) {
    if (isFinished || hasFailed) return;
    if (current >= steps.size()) {
        Finish(engine);
        return;
    }
    AutoplayStep& step = steps[current];
    if (stepStartedAt < 0.0) stepStartedAt = engine.Now();
    if (engine.Now() - stepStartedAt > step.timeoutSeconds) {
        Fail(engine, "step " + std::to_string(current + 1) + " of " + std::to_string(steps.size()) + ", " +
                         step.description + ", did not happen within " + AutoplaySteps::Seconds(step.timeoutSeconds) +
                         " (scene \"" + engine.ActiveSceneName() + "\")");
        return;
    }
    bool isDone = false;
    // A throwing step is the autoplay's own fault; it is caught and counted like any other.
    // The label is made once a step, so the driver adds no allocation to the frames it plays.
    if (stepLabel.empty()) stepLabel = "autoplay step \"" + step.description + "\"";
    if (!engine.RunGuarded(nullptr, stepLabel, [&] { isDone = step.advance(engine); })) {
        hasFailed = true;
        engine.RequestQuit();
        return;
    }
    if (!isDone) return;
    ++current;
    stepStartedAt = -1.0;
    stepLabel.clear();
}

void AutoplayDriver::EndOfFrame(Engine& engine) {
    if (engine.IsQuitRequested() && !isFinished && !hasFailed) {
        Fail(engine, "the game quit before the autoplay was done (at step " + std::to_string(current + 1) + ", " +
                         (current < steps.size() ? steps[current].description : std::string("the end")) + ")");
    }
    lastFrameEnd = WallClock::now();
}

void AutoplayDriver::CutShort(Engine& engine) {
    Fail(engine, "the run ended after " + std::to_string(engine.FrameCount()) + " frames, before the autoplay was done (at step " +
                     std::to_string(current + 1) + ", " +
                     (current < steps.size() ? steps[current].description : std::string("the end")) + ")");
}

void AutoplayDriver::OnSceneLoaded(Engine& engine, Scene&) {
    const double startMilliseconds = std::chrono::duration<double, std::milli>(WallClock::now() - lastFrameEnd).count();
    if (!visits.empty()) {
        visits.back().leftAt = engine.Now();
        ReportVisit(visits.back());
    }
    visits.push_back({engine.ActiveSceneName(), engine.Now(), engine.Now(), startMilliseconds});
}

void AutoplayDriver::Fail(Engine& engine, const std::string& message) {
    hasFailed = true;
    engine.RunGuarded(nullptr, "autoplay", [&] { throw EngineError(message); });
    report << "autoplay failed: " << message << std::endl;
    engine.RequestQuit();
}

void AutoplayDriver::Finish(Engine& engine) {
    isFinished = true;
    if (!visits.empty()) {
        visits.back().leftAt = engine.Now();
        ReportVisit(visits.back());
    }
    PictureWriter::Shared().WaitUntilIdle();
    const std::vector<std::string> galleryCopies = PictureWriter::Shared().GalleryCopies();
    pictures.assign(galleryCopies.begin() + static_cast<std::ptrdiff_t>(earlierGalleryCopies), galleryCopies.end());
    for (const std::filesystem::path& picture : pictures) report << "picture saved: " << picture.string() << "\n";
    if (pictures.empty()) {
        isFinished = false;
        Fail(engine, "the script played to its end but no picture was saved");
        return;
    }
    report << "autoplay done in " << AutoplaySteps::Seconds(engine.Now()) << " of game time, " << engine.FrameCount()
           << " frames" << std::endl;
    engine.RequestQuit();
}

void AutoplayDriver::ReportVisit(const SceneVisit& visit) {
    char line[160];
    std::snprintf(line, sizeof line, "scene %-15s at %7.2f s, for %6.2f s, started in %6.2f ms", visit.name.c_str(),
                  visit.enteredAt, visit.leftAt - visit.enteredAt, visit.startMilliseconds);
    report << line << std::endl;
}

std::vector<std::filesystem::path> AutoplayDriver::PicturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() == ".png") found.push_back(entry->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace pelmora
