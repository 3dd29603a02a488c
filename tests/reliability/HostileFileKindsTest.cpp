// Every file the game reads, put in place as something it must not read: a named pipe, a
// folder, a link to an endless device, a huge file, a file it may not open. The game must end
// by itself (a watchdog stops a hang), write one line naming the file, and play on. Then the
// exit codes of runs that stop early, and the folders those runs leave behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reliability/AssetsOverlay.h"
#include "tests/support/Harness.h"
#include "tests/support/ProcessRun.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

const std::string Game = Quoted(std::string(PELMORA_BINARY_DIR) + "/pelmora");
// Far beyond any hang-free run of a few frames, which takes well under a second.
const std::string Watchdog = "timeout -k 2 30 ";
constexpr int watchdogStatus = 124;

struct Row {
    AssetsOverlay assets;
    fs::path home = assets.Outside() / "home";
    fs::path data = assets.Outside() / "data";
};

struct Reader {
    std::string name;
    std::function<fs::path(const Row&)> file;
    std::string arguments;
    std::string named;  // what its line must hold
};

struct Kind {
    std::string name;
    std::function<void(const fs::path&)> make;
    bool needsNoPrivilege = false;
};

// Root reads any file whatever its mode; without its capabilities it reads like a player.
bool CanDropPrivilege() { return std::system("setpriv --bounding-set=-all true >/dev/null 2>&1") == 0; }

std::string Command(const Row& row, const std::string& arguments, bool asPlayer) {
    const std::string privilege = asPlayer && ::geteuid() == 0 ? "setpriv --inh-caps=-all --bounding-set=-all " : "";
    return "env -u XDG_CONFIG_HOME PELMORA_ASSETS=" + Quoted(row.assets.Root().string()) +
           " HOME=" + Quoted(row.home.string()) + " " + Watchdog + privilege + Game + " --headless --data-dir " +
           Quoted(row.data.string()) + " " + arguments;
}

// The first ERROR or WARN line that holds `named`; empty when none does.
std::string LineNaming(const std::string& log, const std::string& named) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const bool isProblem = line.starts_with("ERROR:") || line.starts_with("WARN:");
        if (isProblem && line.find(named) != std::string::npos) return line;
    }
    return {};
}

TEST(HostileFileKinds, EveryReaderEndsWithALineNamingTheFileItRefused) {
    const std::vector<Reader> readers = {
        {"settings", [](const Row& row) { return row.data / "settings.dat"; }, "--frames 5", "settings.dat"},
        {"user-dirs", [](const Row& row) { return row.home / ".config/user-dirs.dirs"; }, "--frames 5", "user-dirs.dirs"},
        {"lock configuration", [](const Row& row) { return row.assets.Root() / "Catalogue/itemLockConfiguration.txt"; },
         "--frames 5", "Catalogue/itemLockConfiguration"},
        {"catalogue", [](const Row& row) { return row.assets.Root() / "Catalogue/dressUpItems.txt"; },
         "--scene DressUp --frames 5", "Catalogue/dressUpItems"},
        // The face is opened for the first text drawn, which headless is the screenshot's.
        {"font", [](const Row& row) { return row.assets.Root() / "Fonts/wqy-microhei-subset.ttf"; },
         "--frames 5 --screenshot /dev/null", "Fonts/wqy-microhei-subset"},
        {"sound", [](const Row& row) { return row.assets.Root() / "Sounds/button_click.ogg"; }, "--frames 5",
         "Sounds/button_click"},
    };
    const std::vector<Kind> kinds = {
        {"named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        // Sparse: a gigabyte on no disk, over every reader's bound.
        {"huge file",
         [](const fs::path& file) {
             { std::ofstream created(file); }
             fs::resize_file(file, (std::uintmax_t{1} << 30) + 1);
         }},
        {"unreadable file",
         [](const fs::path& file) {
             std::ofstream(file) << "x";
             fs::permissions(file, fs::perms::none);
         },
         true},
    };
    const bool canDrop = CanDropPrivilege();
    for (const Kind& kind : kinds) {
        if (kind.needsNoPrivilege && ::geteuid() == 0 && !canDrop) {
            std::cout << "skipping \"" << kind.name << "\": running as root and setpriv cannot drop its capabilities\n";
            continue;
        }
        for (const Reader& reader : readers) {
            SCOPED_TRACE(reader.name + ", " + kind.name);
            const Row row;
            const fs::path file = reader.file(row);
            fs::create_directories(file.parent_path());
            // The overlay's files are hard links to the shipped ones: never change those.
            fs::remove(file);
            kind.make(file);
            const ProcessResult run = RunCommand(Command(row, reader.arguments, kind.needsNoPrivilege));
            ASSERT_NE(run.exitCode, watchdogStatus) << "still running when the watchdog stopped it\n" << run.errors;
            EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 2) << "exit " << run.exitCode << "\n" << run.errors;
            EXPECT_NE(LineNaming(run.errors, reader.named), "") << "no ERROR or WARN line names " << reader.named << " in\n"
                                                                << run.errors;
            EXPECT_NE(run.output.find("frames: 5"), std::string::npos) << "the game did not play on\n" << run.output;
        }
    }
}

// A temporary folder of the run's own, so what a run leaves there is plain to see.
struct TemporaryFolderRun {
    fs::path folder = Harness::MakeDataFolder();
    ~TemporaryFolderRun() { fs::remove_all(folder); }
    std::string Environment() const { return "env TMPDIR=" + Quoted(folder.string()) + " HOME=" + Quoted(folder.string()) + " "; }
    std::vector<std::string> LeftBehind() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != "Pictures") names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST(HostileFileKinds, AnAutoplayStoppedBeforeItsPictureSaysWhereAndFails) {
    const TemporaryFolderRun run;
    const ProcessResult cut = RunCommand(run.Environment() + Watchdog + Game + " --headless --autoplay --frames 600");
    EXPECT_EQ(cut.exitCode, 2) << cut.errors;
    EXPECT_NE(cut.output.find("autoplay failed: the run ended after 600 frames, before the autoplay was done (at step "),
              std::string::npos)
        << cut.output;
    EXPECT_EQ(cut.output.find("picture saved"), std::string::npos) << cut.output;
    EXPECT_EQ(run.LeftBehind(), std::vector<std::string>{});
}

TEST(HostileFileKinds, TheMonkeysScratchFolderGoesAtExitUnlessItIsKept) {
    const TemporaryFolderRun run;
    const std::string monkey = run.Environment() + Watchdog + Game + " --headless --monkey --frames 600";
    const ProcessResult scratch = RunCommand(monkey);
    EXPECT_EQ(scratch.exitCode, 0) << scratch.errors;
    EXPECT_EQ(run.LeftBehind(), std::vector<std::string>{});

    // Stopped from outside (Ctrl+C, a watchdog) once it plays, it ends after its frame and tidies
    // up too. The seed line comes after the folder is made.
    const std::string output = Quoted((run.folder / "monkey.out").string());
    const ProcessResult stopped = RunCommand(
        run.Environment() + Watchdog + "sh -c " +
        Quoted(Game + " --headless --monkey --frames 100000000 >" + output + " & game=$!; until grep -q '^seed:' " +
               output + "; do sleep 0.1; done; kill -TERM $game; wait $game; status=$?; rm " + output + "; exit $status"));
    EXPECT_EQ(stopped.exitCode, 128 + 15) << stopped.errors;
    EXPECT_NE(stopped.errors.find("pelmora: stopped by signal 15 after "), std::string::npos) << stopped.errors;
    EXPECT_EQ(run.LeftBehind(), std::vector<std::string>{});

    const ProcessResult kept = RunCommand(monkey + " --keep-data");
    EXPECT_EQ(kept.exitCode, 0) << kept.errors;
    const std::vector<std::string> left = run.LeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.front().starts_with("pelmora-autoplay-")) << left.front();
}

}  // namespace
}  // namespace pelmora
