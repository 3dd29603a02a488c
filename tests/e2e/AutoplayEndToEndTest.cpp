// The game played whole by its own autoplay, as a separate process on a fresh data folder, and
// the picture it saved: a real PNG of the scene's size with the whole girl in it and none of the
// final screen's controls, whatever the shape of the screen it was played on.

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/png/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"
#include "kit/GirlReaction.h"
#include "tests/support/Harness.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

bool SamePixel(const Texture& a, const Texture& b, std::size_t offset) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (a.Pixels()[offset + channel] != b.Pixels()[offset + channel]) return false;
    }
    return true;
}

// The final screen drawn in the harness, with the background the autoplay picks, three ways:
// as the player sees it, without the controls and banner the picture leaves out, and without
// the girl as well.
struct FinalScreenShots {
    Texture withControls;
    Texture bare;
    Texture withoutGirl;
};

Texture Shot(Harness& harness) {
    harness.StepFrames(1);
    const std::shared_ptr<Texture> frame = harness.Renderer().CaptureNow(harness.GetEngine());
    if (!frame) throw std::runtime_error("the harness drew no frame");
    return *frame;
}

void Hide(Harness& harness, const char* path) {
    SceneObject* object = harness.Find(path);
    if (object == nullptr) throw std::runtime_error(std::string("the final screen has no ") + path);
    object->SetActive(false);
}

FinalScreenShots DrawFinalScreen() {
    Harness harness;
    harness.LoadScene("FinalScreen");
    harness.StepFrames(2);
    // The shots are told apart pixel by pixel a frame apart: her breath would move her edges.
    SceneObject* girl = harness.Find("Canvas/GirlModel/PrincessFinalDressUp");
    if (GirlReaction* life = girl ? girl->GetComponent<GirlReaction>() : nullptr) life->breathes = false;
    harness.Tap("Canvas/MenuHolder/BackgroundButton");
    harness.StepSeconds(1.0);
    Texture withControls = Shot(harness);
    Hide(harness, "Canvas/MenuHolder");
    Hide(harness, "Canvas/VorniqueBanner");
    Texture bare = Shot(harness);
    Hide(harness, "Canvas/GirlModel");
    return {std::move(withControls), std::move(bare), Shot(harness)};
}

// The autoplay run as a process with the given seed (and options), its data and HOME inside `folder`.
ProcessResult RunAutoplay(const std::filesystem::path& folder, int seed, const std::string& options = "",
                          const std::string& environment = "") {
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    // The gallery copy goes to the pictures folder under HOME: keep it inside the test's folder.
    return RunCommand(environment + "HOME=" + Quoted(home.string()) + " " + Quoted(std::string(PELMORA_BINARY_DIR) + "/pelmora") +
                      " --headless --autoplay --seed " + std::to_string(seed) + options + " --data-dir " +
                      Quoted((folder / "data").string()));
}

// The path the run printed for the picture it saved; empty when it printed none.
std::filesystem::path SavedPicture(const ProcessResult& run) {
    constexpr std::string_view savedLine = "picture saved: ";
    const std::size_t saved = run.output.find(savedLine);
    if (saved == std::string::npos) return {};
    const std::size_t pathStart = saved + savedLine.size();
    return run.output.substr(pathStart, run.output.find('\n', pathStart) - pathStart);
}

// The screen's shape must not matter: a wide one letterboxes the scene, and the picture is still
// the whole 9:16 scene.
class AutoplayOnAnyScreen : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Shapes, AutoplayOnAnyScreen, ::testing::Values("", " --size 1920x1080"),
                         [](const ::testing::TestParamInfo<std::string>& shape) {
                             return shape.param.empty() ? std::string("Portrait") : std::string("Wide");
                         });

TEST_P(AutoplayOnAnyScreen, PlaysTheWholeGameAndSavesAPictureOfTheGirlWithoutControls) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    const ProcessResult run = RunAutoplay(folder, 1, GetParam());
    ASSERT_EQ(run.exitCode, 0) << run.output << "\n" << run.errors;
    EXPECT_EQ(run.output.rfind("seed: 1\n", 0), 0u) << run.output;

    // One line per scene of the line, in the order played.
    std::size_t searchFrom = 0;
    for (const char* scene : {"HomeScreen", "SelectMenu", "SpaSalon", "FacePaintSalon", "DressUp", "FinalScreen"}) {
        const std::size_t at = run.output.find(std::string("scene ") + scene, searchFrom);
        ASSERT_NE(at, std::string::npos) << scene << " missing or out of order in\n" << run.output;
        searchFrom = at;
    }
    const std::filesystem::path picturePath = SavedPicture(run);
    ASSERT_FALSE(picturePath.empty()) << run.output;
    EXPECT_EQ(picturePath.extension(), ".png");
    EXPECT_EQ(picturePath.parent_path(), folder / "home" / "Pictures" / "Pelmora") << "the gallery copy is printed";

    const std::optional<Texture> picture = DecodePng(ReadBytes(picturePath));
    ASSERT_TRUE(picture) << picturePath << " is no PNG";
    ASSERT_EQ(picture->Width(), Screen::defaultWidth);
    ASSERT_EQ(picture->Height(), Screen::defaultHeight);

    const FinalScreenShots shots = DrawFinalScreen();
    ASSERT_EQ(picture->Pixels().size(), shots.bare.Pixels().size());
    int controlPixels = 0;
    int controlPixelsInPicture = 0;
    int girlPixels = 0;
    int girlPixelsInPicture = 0;
    for (std::size_t offset = 0; offset < picture->Pixels().size(); offset += 4) {
        if (!SamePixel(shots.withControls, shots.bare, offset)) {
            ++controlPixels;
            controlPixelsInPicture += SamePixel(*picture, shots.withControls, offset);
        }
        if (!SamePixel(shots.bare, shots.withoutGirl, offset)) {
            ++girlPixels;
            // Dressed differently and maybe blinking, but she covers the background where she stands.
            girlPixelsInPicture += !SamePixel(*picture, shots.withoutGirl, offset);
        }
    }
    ASSERT_GT(controlPixels, 10000) << "the harness drew no controls to look for";
    ASSERT_GT(girlPixels, 10000) << "the harness drew no girl to look for";
    EXPECT_LT(controlPixelsInPicture, controlPixels / 100) << "controls or banner show in the picture";
    EXPECT_GT(girlPixelsInPicture, girlPixels * 3 / 4) << "the girl is missing from the picture";

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Without --data-dir the autoplay plays on a scratch folder of its own under the temporary
// folder, which is gone at exit unless --keep-data asks for it.
TEST(AutoplayEndToEnd, ItsOwnDataFolderIsRemovedAtExitUnlessKept) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    const auto play = [&folder](const std::string& name, const std::string& options) {
        const std::filesystem::path run = folder / name;
        std::filesystem::create_directories(run / "home");
        std::filesystem::create_directories(run / "tmp");
        return RunCommand("HOME=" + Quoted((run / "home").string()) + " TMPDIR=" + Quoted((run / "tmp").string()) + " " +
                          Quoted(std::string(PELMORA_BINARY_DIR) + "/pelmora") + " --headless --autoplay" + options);
    };
    std::future<ProcessResult> kept = std::async(std::launch::async, play, "kept", std::string(" --keep-data"));
    const ProcessResult removed = play("removed", "");
    const ProcessResult keptRun = kept.get();
    ASSERT_EQ(removed.exitCode, 0) << removed.output << "\n" << removed.errors;
    ASSERT_EQ(keptRun.exitCode, 0) << keptRun.output << "\n" << keptRun.errors;
    EXPECT_TRUE(std::filesystem::is_empty(folder / "removed" / "tmp"));
    EXPECT_FALSE(std::filesystem::is_empty(folder / "kept" / "tmp"));
    EXPECT_TRUE(std::filesystem::exists(SavedPicture(removed))) << "the gallery copy outlives the data folder";

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A child whose system speaks Chinese plays the same game to the same saved picture: the
// script reads the outcome in the language shown.
TEST(AutoplayEndToEnd, PlaysTheWholeGameInChineseToASavedPicture) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    const ProcessResult run = RunAutoplay(folder, 1, "", "LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 LANGUAGE=zh_CN ");
    ASSERT_EQ(run.exitCode, 0) << run.output << "\n" << run.errors;
    EXPECT_NE((run.output + run.errors).find("language: zh"), std::string::npos) << run.errors;
    EXPECT_FALSE(SavedPicture(run).empty()) << run.output;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(AutoplayEndToEnd, TwoPlaysWithTheSameSeedSaveTheSamePicture) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    // Side by side, so that the two also share the machine's load and its timing.
    std::future<ProcessResult> first = std::async(std::launch::async, RunAutoplay, folder / "first", 42, std::string(), std::string());
    const ProcessResult second = RunAutoplay(folder / "second", 42);
    const ProcessResult firstRun = first.get();
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.output << "\n" << firstRun.errors;
    ASSERT_EQ(second.exitCode, 0) << second.output << "\n" << second.errors;
    const std::vector<std::uint8_t> firstPicture = ReadBytes(SavedPicture(firstRun));
    ASSERT_FALSE(firstPicture.empty()) << firstRun.output;
    EXPECT_TRUE(firstPicture == ReadBytes(SavedPicture(second))) << "the pictures differ";

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace pelmora
