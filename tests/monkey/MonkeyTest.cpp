// The monkey's watch on a game a test drives, and its replay as the executable plays it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/monkey/MonkeyTargets.h"
#include "app/monkey/MonkeyWatch.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "kit/MenuManager.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Steps the harness for the game time, the watch looking after every frame; its first problem.
std::optional<std::string> WatchFor(Harness& harness, MonkeyWatch& watch, double seconds, bool hasWayOut) {
    // Seconds become whole frames, with any fraction dropped. The first problem ends the run, so
    // the remaining time is not played.
    for (int frame = 0; frame < static_cast<int>(seconds * Harness::framesPerSecond); ++frame) {
        harness.StepFrames(1);
        if (std::optional<std::string> problem = watch.AfterFrame(harness.GetEngine(), 1.0, hasWayOut)) return problem;
    }
    return std::nullopt;
}

TEST(MonkeyWatch, ErrorLinesTheGameWritesByDesignPassAndAnyOtherStopsTheRun) {
    const struct {
        const char* line;
        bool isByDesign;
    } cases[] = {
        {"Set active 3", true},
        {"ITEM CLICK", true},
        {"NO SPRITE FOUND!", true},
        {"express OnAdShow,type:1", true},
        {"Picture not saved: cannot copy the picture", false},
        {"painting surface Canvas/Face: no drawing texture given, canvas kept", false},
    };
    for (const auto& [line, isByDesign] : cases) {
        // A new harness and watch for every line, so that an error from one case cannot be
        // reported in the next.
        Harness harness;
        MonkeyWatch watch;
        ASSERT_TRUE(harness.LoadScene("HomeScreen"));
        Log::Error(line);
        // The watch is asked directly, with no frame stepped after the line was written, so what
        // it reports comes from the log and not from play.
        const std::optional<std::string> problem = watch.AfterFrame(harness.GetEngine(), 1.0, false);
        EXPECT_EQ(problem.has_value(), !isByDesign) << line;
        if (problem) {
            EXPECT_NE(problem->find(line), std::string::npos) << *problem;
        }
    }
}

TEST(MonkeyWatch, ButtonsOnScreenThatNoPressReachesForAMinuteAreStuck) {
    Harness harness;
    MonkeyWatch watch;
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    // 50 seconds stay below the minute. After the press another 50 pass, over 100 since the start
    // but still under 60 since the press. The 20 after that bring it to 70, and the watch must
    // speak up.
    EXPECT_EQ(WatchFor(harness, watch, 50.0, true), std::nullopt);
    // A press taken by a button is a response: the minute starts again. The finger slides off
    // before it lets go, so nothing clicks.
    const std::vector<MonkeyTarget> targets = MonkeyTargets::OnScreen(harness.GetEngine());
    const auto button = std::find_if(targets.begin(), targets.end(), [](const MonkeyTarget& target) { return !target.isDraggable; });
    ASSERT_NE(button, targets.end());
    Input::InjectPointerDown(button->area.Center());
    // The press is held for a tenth of a second so the button takes it before the finger moves
    // away.
    EXPECT_EQ(WatchFor(harness, watch, 0.1, true), std::nullopt);
    Input::InjectPointerMove({10.0f, 10.0f});
    Input::InjectPointerUp({10.0f, 10.0f});
    EXPECT_EQ(WatchFor(harness, watch, 50.0, true), std::nullopt);
    const std::optional<std::string> stuck = WatchFor(harness, watch, 20.0, true);
    ASSERT_TRUE(stuck.has_value());
    EXPECT_NE(stuck->find("stuck"), std::string::npos) << *stuck;
    // Nothing on screen to press is no way out, so no stuck either.
    MonkeyWatch blind;
    // A fresh watch starts its own count, and 70 seconds would be enough to report a stuck screen
    // if a way out had been claimed.
    EXPECT_EQ(WatchFor(harness, blind, 70.0, false), std::nullopt);
}

TEST(MonkeyTargets, OnEveryWindowShapeEveryTargetIsWhereAPressReachesIt) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{720, 1600}}) {
        Harness harness;
        // The window gets its shape before the scene loads, and two frames pass before targets are
        // collected, so their areas belong to this shape.
        Screen::SetOutputSize(width, height);
        ASSERT_TRUE(harness.LoadScene("SelectMenu"));
        harness.StepFrames(2);
        const std::vector<MonkeyTarget> targets = MonkeyTargets::OnScreen(harness.GetEngine());
        ASSERT_FALSE(targets.empty());
        for (const MonkeyTarget& target : targets) {
            if (target.isDraggable) continue;
            // Target areas are in window pixels, the same units as injected presses, so the right
            // and lower edges can be held against the window's size.
            EXPECT_LE(target.area.x + target.area.width, static_cast<float>(width));
            EXPECT_LE(target.area.y + target.area.height, static_cast<float>(height));
            Input::InjectPointerDown(target.area.Center());
            harness.StepFrames(1);
            const std::vector<Button*> buttons = harness.GetEngine().FindComponentsOfType<Button>();
            // It is enough that some button is pressed: the earlier target was released a frame
            // before, so a press seen now comes from this one.
            EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const Button* button) { return button->IsPressed(); }))
                << width << "x" << height << " at " << target.area.Center().x << ", " << target.area.Center().y;
            // Slid off before letting go, so nothing clicks.
            Input::InjectPointerMove({-50.0f, -50.0f});
            Input::InjectPointerUp({-50.0f, -50.0f});
            harness.StepFrames(1);
        }
        Screen::SetOutputSize(Screen::defaultWidth, Screen::defaultHeight);
    }
}

TEST(MonkeyWatch, APopUpWithNothingToCloseItIsReportedOnceItStaysOpen) {
    for (const bool canClose : {true, false}) {
        Harness harness;
        MonkeyWatch watch;
        ASSERT_TRUE(harness.LoadScene("SelectMenu"));
        MenuManager& menus = *harness.Find("Canvas")->GetComponent<MenuManager>();
        menus.ShowPopUpMessage("Hello", "hello");
        SceneObject* popUp = harness.Find("PopUpMessage");
        ASSERT_NE(popUp, nullptr);
        // Both passes open the same pop-up. With its buttons switched off nothing in it can be
        // pressed, and that alone must turn 25 quiet seconds into a problem.
        if (!canClose) {
            for (Button* button : popUp->GetComponentsInChildren<Button>()) button->SetInteractable(false);
        }
        // The last argument says there is no way out, which keeps the stuck-buttons rule silent,
        // and 25 seconds are short of its minute anyway. What is reported can then only be about
        // the pop-up.
        const std::optional<std::string> problem = WatchFor(harness, watch, 25.0, false);
        EXPECT_EQ(problem.has_value(), !canClose) << problem.value_or("");
        if (problem) {
            EXPECT_NE(problem->find("PopUpMessage"), std::string::npos) << *problem;
        }
    }
}

std::string RunMonkey(const std::filesystem::path& folder, int seed, int frames) {
    std::filesystem::create_directories(folder / "home");
    // The home and data folders both lie inside the given folder, so a run starts without anything
    // an earlier one saved. The quotes let paths contain spaces, but not a single quote. Error
    // output is dropped, leaving standard output to be compared.
    const std::string command = "HOME='" + (folder / "home").string() + "' '" + PELMORA_BINARY_DIR +
                                "/pelmora' --headless --monkey --seed " + std::to_string(seed) + " --frames " +
                                std::to_string(frames) + " --data-dir '" + (folder / "data").string() + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // If the command cannot be started the result is empty, which fails the caller's search for
    // the run's summary.
    if (pipe == nullptr) return output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        // The resident memory is the machine's, not the run's.
        if (std::string_view(buffer).starts_with("memory")) continue;
        output += buffer;
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code. A run that exits normally ends the text with
    // its code, as in "exit 0"; one ended by a signal ends it with "exit -1".
    output += "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return output;
}

TEST(MonkeyReplay, TheSameSeedAndFramesPlayTheSameRun) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    const std::string first = RunMonkey(folder / "first", 6, 6000);
    EXPECT_NE(first.find("scenes visited: "), std::string::npos) << first;
    // "exit 0" is appended straight after the output, so this match also demands that the frame
    // count is the last line kept.
    EXPECT_NE(first.find("frames: 6000, caught failures: 0\nexit 0"), std::string::npos) << first;
    // The second run has a different folder but must print the same text, so a path or a time in
    // the output would break the comparison as surely as different play.
    EXPECT_EQ(RunMonkey(folder / "second", 6, 6000), first);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace pelmora
