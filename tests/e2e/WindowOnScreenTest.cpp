// The first window a player meets under a real window manager: on screens smaller than the
// game's default window it still fits whole, title bar included, it carries the desktop id as
// its class (so task bars group it with its launcher), and it opens again where it was left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/ProcessRun.h"

namespace pelmora {
namespace {

TEST(WindowOnScreen, FitsTheScreenCarriesTheDesktopIdAndOpensWhereItWasLeft) {
    for (const char* tool : {"xvfb-run", "openbox", "xdotool", "xprop", "xwininfo"}) {
        if (std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) != 0) {
            GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
        }
    }
    const std::string script = std::string(PELMORA_SOURCE_DIR) + "/tests/e2e/window-on-screen";
    const std::string game = std::string(PELMORA_BINARY_DIR) + "/pelmora";
    // A laptop's screen, and one smaller than the default window in both directions.
    for (const char* screen : {"1280x800", "800x600"}) {
        SCOPED_TRACE(screen);
        const ProcessResult run = RunCommand("xvfb-run -a -s " + Quoted(std::string("-screen 0 ") + screen + "x24") +
                                             " " + Quoted(script) + " " + Quoted(game) + " " + screen);
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    }
}

}  // namespace
}  // namespace pelmora
