#include "app/monkey/MonkeyWatch.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPresses.h"
#include "engine/ui/Button.h"
#include "kit/Menu.h"

namespace pelmora {
namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// A press held now (or let go this frame) that a live control or collider took.
bool WasPressTaken(const Engine& engine) {
    if (!Input::IsPointerHeld() && !Input::PointerWentUp()) return false;
    if (const auto* presses = engine.GetSystem<ColliderPresses>(); presses && presses->PressedObject()) return true;
    const std::vector<Button*> buttons = engine.FindComponentsOfType<Button>();
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* button) { return button->IsPressed(); });
}

bool CanClose(const SceneObject& popUp) {
    const std::vector<Button*> buttons = popUp.GetComponentsInChildren<Button>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const Button* button) { return button->IsActiveAndEnabled() && button->IsInteractable(); });
}

}  // namespace

MonkeyWatch::MonkeyWatch(MonkeyBounds watchBounds) : bounds(watchBounds) {
    logSink = Log::AddSink([this](const LogLine& line) {
        if (line.level != LogLevel::Error || IsByDesign(line.text)) return;
        const std::lock_guard lock(logMutex);
        errorLines.push_back(line.text);
    });
}

MonkeyWatch::~MonkeyWatch() { Log::RemoveSink(logSink); }

bool MonkeyWatch::IsByDesign(const std::string& line) {
    // The game's own lines at error level, written in normal play, and the ad listeners' lines
    // for what the advertising SDK reports.
    constexpr std::array<std::string_view, 7> designed{
        "ITEM CLICK", "NO SPRITE FOUND!", "Set active ", "OnExpressAdLoad", "express ", "OnNativeAdLoad1111",
        "OnNativeAdLoad22222"};
    return std::any_of(designed.begin(), designed.end(), [&line](std::string_view start) { return line.starts_with(start); });
}

std::optional<std::string> MonkeyWatch::AfterFrame(Engine& engine, double frameMilliseconds, bool hasWayOut) {
    if (engine.CaughtFailures() > 0) return "a failure was caught at the engine's error boundary";
    {
        const std::lock_guard lock(logMutex);
        if (!errorLines.empty()) return "an error was logged: " + errorLines.front();
    }
    if (frameMilliseconds > bounds.hangMilliseconds) {
        return "hang: a frame worked for " + std::to_string(static_cast<int>(frameMilliseconds)) + " ms";
    }
    const double now = engine.Now();
    if (WasPressTaken(engine)) lastResponseAt = now;
    if (!hasWayOut) {
        wayOutSince = -1.0;
    } else if (wayOutSince < 0.0) {
        wayOutSince = now;
    }
    if (wayOutSince >= 0.0 && now - std::max(lastResponseAt, wayOutSince) > bounds.stuckSeconds) {
        return "stuck: buttons on screen but no press taken for " + Seconds(now - std::max(lastResponseAt, wayOutSince)) +
               " in " + engine.ActiveSceneName();
    }
    if (now - sceneSince > bounds.sceneSeconds) {
        return "stuck: no scene change for " + Seconds(now - sceneSince) + " in " + engine.ActiveSceneName();
    }
    return CheckPopUps(engine);
}

std::optional<std::string> MonkeyWatch::CheckPopUps(Engine& engine) {
    const double now = engine.Now();
    std::map<std::uint64_t, double> stillOpen;
    for (const Menu* menu : engine.FindComponentsOfType<Menu>()) {
        const SceneObject& popUp = menu->GetSceneObject();
        if (!popUp.IsActiveInHierarchy() || !menu->IsOpen() || CanClose(popUp)) continue;
        const auto known = popUpsWithoutExit.find(popUp.Id());
        const double since = known != popUpsWithoutExit.end() ? known->second : now;
        if (now - since > bounds.popUpSeconds) {
            return "pop-up " + popUp.Path() + " open for " + Seconds(now - since) + " with nothing on screen to close it";
        }
        stillOpen[popUp.Id()] = since;
    }
    popUpsWithoutExit = std::move(stillOpen);
    return std::nullopt;
}

std::optional<std::string> MonkeyWatch::OnSceneLoaded(Engine& engine) {
    ++visits[engine.ActiveSceneName()];
    sceneSince = engine.Now();
    wayOutSince = -1.0;
    const double resident = ResidentMegabytes();
    peakMegabytes = std::max(peakMegabytes, resident);
    windowFloor = windowReadings == 0 ? resident : std::min(windowFloor, resident);
    windowPeak = windowReadings == 0 ? resident : std::max(windowPeak, resident);
    if (++windowReadings < bounds.memoryWindow) return std::nullopt;

    windowReadings = 0;
    latestFloor = windowFloor;
    if (windowsDone++ == 0) firstFloor = windowFloor;
    const double bound = peakBeforeWindow * (1.0 + bounds.memoryGrowth) + bounds.memorySlackMegabytes;
    const bool isGrowing = windowsDone > 1 && windowFloor > bound;
    const double peakBefore = peakBeforeWindow;
    peakBeforeWindow = std::max(peakBeforeWindow, windowPeak);
    if (!isGrowing) return std::nullopt;
    return "memory keeps growing: at least " + std::to_string(static_cast<int>(windowFloor)) + " MB resident over the last " +
           std::to_string(bounds.memoryWindow) + " scene starts, never over " + std::to_string(static_cast<int>(peakBefore)) +
           " MB before";
}

double MonkeyWatch::ResidentMegabytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0.0;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &pages, &resident);
    std::fclose(file);
    if (read != 2) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace pelmora
