// The game's start as a player's terminal sees it: which log lines it prints, and how it
// refuses what it cannot use.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

// The build folder's path is quoted because it becomes part of a command line and may hold spaces.
const std::string Game = Quoted(std::string(PELMORA_BINARY_DIR) + "/pelmora");

// One run of the game and what is expected of it. Both lists hold fragments searched for anywhere
// in standard error, so a fragment need not be a whole line.
struct StartUpCase {
    std::string story;
    std::string environment;  // assignments before the command
    std::string arguments;
    int exitCode = 0;
    std::vector<std::string> printed;  // on standard error
    std::vector<std::string> notPrinted;
};

TEST(StartUp, LogLevelsChooseTheLinesAndBadSettingsAreRefusedSayingWhy) {
    const std::filesystem::path data = Harness::MakeDataFolder();
    // Starts with a space because it is joined directly to the program's path; the cases append
    // their own options after it. Two frames are enough for the first scene's log line to appear.
    const std::string headless = " --headless --frames 2 --data-dir " + Quoted(data.string());
    const std::string loaded = "INFO: Loaded scene PreloadScene";
    // The same log line serves as evidence in both directions. At info level it must appear, and
    // at warn or error it must not. In the refused cases its absence shows that the game stopped
    // before loading a scene, beyond merely returning 1.
    const std::vector<StartUpCase> cases = {
        {"headless keeps info", "", headless, 0, {loaded}, {}},
        {"warn hides info", "", headless + " --log-level warn", 0, {}, {loaded}},
        {"the environment chooses", "PELMORA_LOG=error", headless, 0, {}, {loaded}},
        {"the option beats the environment", "PELMORA_LOG=error", headless + " --log-level info", 0, {loaded}, {}},
        {"debug shows the folders chosen", "", headless + " --log-level debug", 0, {"DEBUG: assets folder: "}, {}},
        {"an unknown option value",
         "",
         headless + " --log-level loud",
         1,
         {"--log-level: unknown log level \"loud\" (levels: error, warn, info, debug)"},
         {loaded}},
        {"an unknown environment value",
         "PELMORA_LOG=verbose",
         headless,
         1,
         {"PELMORA_LOG: unknown log level \"verbose\" (levels: error, warn, info, debug)"},
         {loaded}},
        {"assets that are not there",
         "PELMORA_ASSETS=/nonexistent",
         headless,
         1,
         {"the assets folder was not found; tried: /nonexistent (PELMORA_ASSETS): not found"},
         {loaded}},
    };
    for (const StartUpCase& start : cases) {
        // The assignments go through env, so they hold for this one child process and cannot carry
        // over into the next case.
        const ProcessResult run = RunCommand("env " + start.environment + " " + Game + start.arguments);
        EXPECT_EQ(run.exitCode, start.exitCode) << start.story << "\n" << run.errors;
        for (const std::string& line : start.printed) {
            EXPECT_NE(run.errors.find(line), std::string::npos) << start.story << ": no \"" << line << "\" in\n"
                                                                << run.errors;
        }
        for (const std::string& line : start.notPrinted) {
            EXPECT_EQ(run.errors.find(line), std::string::npos) << start.story << ": \"" << line << "\" in\n"
                                                                << run.errors;
        }
    }
    std::filesystem::remove_all(data);
}

TEST(StartUp, AWindowWithNoDisplayIsRefusedInOneLine) {
    // Unsetting the variables makes the outcome the same on a desktop and on a build machine
    // without a screen. SDL_VIDEODRIVER goes too, since it could select a driver that needs no
    // display.
    const ProcessResult run =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Game + " --frames 2");
    EXPECT_EQ(run.exitCode, 1);
    // Compared whole, not searched, so one extra line on standard error fails the test.
    EXPECT_EQ(run.errors, "pelmora: no display: DISPLAY and WAYLAND_DISPLAY are not set; use --headless\n");
}

TEST(StartUp, ADisplayThatDoesNotAnswerIsNamed) {
    // No server listens on display 99 here; SDL would fall back to its invisible driver.
    const ProcessResult run =
        RunCommand("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:99 " + Game + " --frames 2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("pelmora: cannot open display :99; use --headless\n"), std::string::npos) << run.errors;
}

TEST(StartUp, TheManualPageNamesEveryOptionOfTheHelp) {
    const ProcessResult help = RunCommand(Game + " --help");
    ASSERT_EQ(help.exitCode, 0);
    const std::string manual = ReadText(std::string(PELMORA_SOURCE_DIR) + "/docs/pelmora.6");
    ASSERT_FALSE(manual.empty());
    const std::regex option("--([a-z-]+)");
    int options = 0;
    for (auto found = std::sregex_iterator(help.output.begin(), help.output.end(), option); found != std::sregex_iterator();
         ++found) {
        // roff writes a dash as \-.
        std::string written = "\\-\\-";
        for (const char letter : (*found)[1].str()) written += letter == '-' ? std::string("\\-") : std::string(1, letter);
        EXPECT_NE(manual.find(written), std::string::npos) << "--" << (*found)[1] << " is not in docs/pelmora.6";
        ++options;
    }
    EXPECT_GT(options, 10) << help.output;
}

TEST(StartUp, VersionIsTheProjectsOne) {
    const ProcessResult run = RunCommand(Game + " --version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, std::string("pelmora ") + PELMORA_VERSION + "\n");
}

TEST(StartUp, AWindowShowsOnlyWarningsAndErrorsByDefault) {
    // The shell's command -v returns non-zero when the tool is missing, and the test is then
    // skipped, not failed.
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path data = Harness::MakeDataFolder();
    // The display's own libraries (D-Bus, the GL driver) keep allocations until exit that the leak
    // checker of a sanitizer build would report; the game's leaks are checked on the headless runs.
    const ProcessResult run = RunCommand("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + Game +
                                         " --frames 30 --data-dir " + Quoted(data.string()));
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("INFO:"), std::string::npos) << run.errors;
    // The frame count goes to standard output, apart from the log. It proves that the window
    // really ran its 30 frames, so the missing INFO lines are not just the silence of a game that
    // never started.
    EXPECT_NE(run.output.find("frames: 30"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace pelmora
