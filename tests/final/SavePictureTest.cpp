// The save dialog's own rules: its picture box, the permission it needs, and what the player
// is told when a copy cannot be written, and the save finished off the frame.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "engine/png/Png.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "tests/final/FileFaults.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "rules/SoundManager.h"
#include "tests/final/FinalScreenWorld.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// The ratio is both sides divided by their greatest common divisor. 768 x 1024 share 256 and give
// 3:4, 1200 x 1920 share 240 and give 5:8, 480 x 800 share 160 and give 3:5. The results are small
// whole numbers, which a float holds exactly, so comparing with EXPECT_EQ needs no tolerance.
TEST(GetAspectRatioTest, ReducesScreenSizesToWholeRatios) {
    struct Case {
        int width;
        int height;
        std::pair<float, float> ratio;
    };
    for (const Case& screen : {Case{768, 1024, {3.0f, 4.0f}}, Case{1200, 1920, {5.0f, 8.0f}},
                               Case{480, 800, {3.0f, 5.0f}}, Case{1080, 1920, {9.0f, 16.0f}}}) {
        EXPECT_EQ(DialogSavePictureManager::GetAspectRatio(screen.width, screen.height), screen.ratio)
            << screen.width << " x " << screen.height;
    }
}

// A height of zero has no ratio, so both values come back as they went in, with one error line for
// each call; the two calls below make the count of 2. Standard error is switched off because these
// errors are expected, and on again at the end since the setting is shared with the tests that run
// after this one.
TEST(GetAspectRatioTest, AZeroHeightComesBackUnchangedInsteadOfLoopingForEver) {
    const LogCapture log;
    Log::SetStandardErrorEnabled(false);
    EXPECT_EQ(DialogSavePictureManager::GetAspectRatio(0, 0), (std::pair<float, float>{0.0f, 0.0f}));
    EXPECT_EQ(DialogSavePictureManager::GetAspectRatio(1080, 0), (std::pair<float, float>{1080.0f, 0.0f}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Log::SetStandardErrorEnabled(true);
}

TEST(SaveDialogTest, ThePictureBoxFitsScreensOfAKnownShapeAndKeepsItsSizeOtherwise) {
    FinalScreenWorld world;
    DialogSavePictureManager& dialog = world.Dialog();
    const auto picture = std::make_shared<Texture>(8, 8);
    for (const auto& [screen, box] : {std::pair{Vector2{1080, 1920}, Vector2{540, 960}},
                                      std::pair{Vector2{768, 1024}, Vector2{450, 600}},
                                      std::pair{Vector2{1200, 1920}, Vector2{500, 800}},
                                      std::pair{Vector2{1080, 1920}, Vector2{500, 800}}}) {
        // The size has to be set before the dialog is shown: no frame is stepped in between, so
        // the box read below is the one ShowDialog itself worked out. 768 x 1024 is 3:4, and so is
        // its box of 450 x 600.
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        dialog.ShowDialog("Do you want to save picture?", picture);
        EXPECT_EQ(dialog.dialogContent->GetRectTransform()->Size(), box) << screen.x << " x " << screen.y;
        EXPECT_TRUE(dialog.dialogState);
    }
    // The screen size is static and outlives this world, so the next test would start with the
    // last size of the loop.
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

TEST(SaveDialogTest, SavingWithoutThePermissionWritesNothingAndAsksForIt) {
    // With this answer the save gets no further than the request: the flag is up, the host was
    // asked exactly once, and the whole data folder is searched for files, not just the folder the
    // picture would go to.
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Never});
    world.Dialog().SavePicture(std::make_shared<Texture>(16, 16), "Pelmora", "picture");

    EXPECT_TRUE(world.Globals().doingStorageRequest);
    EXPECT_EQ(world.host->CallsNamed("CheckAndRequestPermission").size(), 1u);
    EXPECT_TRUE(FinalScreenWorld::FilesIn(world.harness.DataFolder()).empty());
}

TEST(SaveDialogTest, WithoutAGalleryFolderThePrivateCopyIsKeptAndFailureShownTwoSecondsLater) {
    FinalScreenWorld world({}, false);
    world.SetMessageTitle("Earlier title");
    ASSERT_TRUE(world.TakePicture());
    world.TapSave();
    // The outcome is in once the file is there and the dialog no longer waits for it.
    ASSERT_TRUE(world.RunUntilWithSaves(
        [&world] { return !FinalScreenWorld::FilesIn(world.PrivateFolder()).empty() && !world.Dialog().IsSaving(); }, 1.0));

    // The two steps lie on either side of the two-second delay: nothing at 1.8 seconds, the
    // message at 2.1. The count starts when the save's outcome is in, which is why the wait above
    // also asks for IsSaving to be false.
    world.harness.StepSeconds(1.8);
    EXPECT_FALSE(world.IsMessageShown("PICTURE NOT SAVED"));
    world.harness.StepSeconds(0.3);
    EXPECT_TRUE(world.IsMessageShown("PICTURE NOT SAVED"));
    EXPECT_EQ(world.MessageTitle(), "Earlier title") << "the late failure leaves the title alone";
    EXPECT_EQ(FinalScreenWorld::FilesIn(world.PrivateFolder()).size(), 1u);
    // The refresh is queued for the host's interface thread, so the scripted host records the call
    // only once that queue is run.
    world.host->RunUiThreadWork();
    EXPECT_EQ(world.host->CallsNamed("RefreshGallery"), (std::vector<HostCall>{{"RefreshGallery", {""}}}));
}

std::map<std::string, std::vector<std::uint8_t>> GalleryContents(const FinalScreenWorld& world) {
    // Names are mapped to whole file contents, so comparing two of these maps notices a file that
    // was added, removed or changed.
    std::map<std::string, std::vector<std::uint8_t>> contents;
    for (const std::string& file : FinalScreenWorld::FilesIn(world.gallery)) contents[file] = ReadBytes(fs::path(world.gallery) / file);
    return contents;
}

// Each fault is set up before the player saves and undone after; the picture is 1080 x 1920,
// far more than the small disk holds.
struct StorageFault {
    const char* name;
    // Sets up the fault and hands back an owner of whatever keeps it going. A shared_ptr<void>
    // still destroys the object by its real type, so letting go of the pointer ends the fault.
    std::function<std::shared_ptr<void>(FinalScreenWorld&)> arrange;
    // The copies are tried on their own: a fault of the private one leaves the gallery's to be made.
    bool reachesTheGallery = false;
};

// The message says whether the picture she can find, the gallery's, was saved.
TEST(SaveDialogTest, AFaultyStorageSaysWhatBecameOfTheGalleryCopyLeavesNoPartialFileAndTheGameGoesOn) {
    const std::vector<StorageFault> faults{
        {"full disk for the private copy",
         [](FinalScreenWorld& world) {
             auto disk = std::make_shared<SmallDisk>(world.harness.DataFolder() / "small", 8192);
             world.harness.GetEngine().SetDataFolder(disk->Folder());
             return std::shared_ptr<void>(disk);
         },
         true},
        {"full disk for the gallery copy",
         [](FinalScreenWorld& world) {
             return std::shared_ptr<void>(std::make_shared<SmallDisk>(world.gallery, 8192));
         }},
        {"read-only gallery folder",
         [](FinalScreenWorld& world) {
             fs::create_directories(world.GalleryFolder());
             chmod(world.GalleryFolder().c_str(), 0555);
             return std::shared_ptr<void>(std::make_shared<WithoutFileRights>());
         }},
    };
    for (const StorageFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        FinalScreenWorld world;
        const fs::path finalName = std::string(FinalScreenWorld::firstPictureName) + ".png";
        world.SetMessageTitle("Earlier title");
        {
            const std::shared_ptr<void> undo = fault.arrange(world);
            const std::map<std::string, std::vector<std::uint8_t>> galleryBefore = GalleryContents(world);
            ASSERT_TRUE(world.TakePicture());
            world.TapSave();
            ASSERT_TRUE(world.WaitUntilIdle());
            EXPECT_TRUE(world.IsMessageShown(fault.reachesTheGallery ? "PICTURE SAVED" : "PICTURE NOT SAVED"));
            EXPECT_EQ(world.MessageTitle(), " ");
            EXPECT_TRUE(world.harness.Log().Contains(LogLevel::Error, fault.reachesTheGallery
                                                                          ? "Picture in the gallery, but the private copy failed: "
                                                                          : "Picture not saved: the gallery copy failed: "))
                << "the line says which copy failed";
            const fs::path privateFolder = world.harness.GetEngine().DataFolder() / "Pelmora";
            for (const std::string& file : FinalScreenWorld::FilesIn(privateFolder)) {
                EXPECT_EQ(file, finalName.string()) << "left behind in the private folder";
                EXPECT_TRUE(DecodePng(ReadBytes(privateFolder / file)).has_value()) << "the private copy is whole";
            }
            if (fault.reachesTheGallery) {
                EXPECT_EQ(FinalScreenWorld::FilesIn(world.GalleryFolder()), std::vector<std::string>{finalName.string()});
            } else {
                EXPECT_EQ(GalleryContents(world), galleryBefore) << "the gallery holds what it held before";
            }
        }
        chmod(world.GalleryFolder().c_str(), 0755);
        EXPECT_EQ(world.harness.GetEngine().CaughtFailures(), 0);
        world.harness.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/OkButton");
        world.harness.StepSeconds(1.3);
        world.harness.Tap("Canvas/MenuHolder/BackgroundButton");
        EXPECT_EQ(world.Controller().currentBg, 1) << "the screen still reacts";
    }
}

// Two pictures of one flat colour each, told apart by their files.
std::shared_ptr<Texture> FlatPicture(std::uint8_t shade) {
    auto picture = std::make_shared<Texture>(1080, 1920);
    // The same value goes into each byte, so two shades give two different files and a mix-up of
    // pictures shows when the bytes are compared.
    std::ranges::fill(picture->MutablePixels(), shade);
    return picture;
}

// Tests compare this with the saved file byte for byte, so it has to encode exactly as the save
// does; a change of channels in one place needs the same change here.
std::vector<std::uint8_t> PngOf(const Texture& picture) { return EncodePng(picture, {.channels = PngChannels::Rgb}); }

TEST(SaveDialogTest, TwoSavesInTheSameSecondKeepBothPicturesInBothFolders) {
    FinalScreenWorld world;
    const auto first = FlatPicture(40);
    const auto second = FlatPicture(200);
    world.Dialog().SavePicture(first, "Pelmora", "twice");
    // Asked for while the first save is still pending. The name is already spoken for, so this
    // picture becomes twice-2.png, and it must get the same number in both folders.
    world.Dialog().SavePicture(second, "Pelmora", "twice");
    EXPECT_TRUE(world.Dialog().IsSaving());
    ASSERT_TRUE(world.RunUntilWithSaves([&world] { return !world.Dialog().IsSaving(); }, 1.0));

    for (const fs::path& folder : {world.PrivateFolder(), world.GalleryFolder()}) {
        SCOPED_TRACE(folder.string());
        std::vector<std::string> files = FinalScreenWorld::FilesIn(folder);
        // Sorted so that the order of the folder listing does not matter. The hyphen comes before
        // the dot in ASCII, which puts twice-2.png ahead of twice.png.
        std::ranges::sort(files);
        EXPECT_EQ(files, (std::vector<std::string>{"twice-2.png", "twice.png"}));
        EXPECT_EQ(ReadBytes(folder / "twice.png"), PngOf(*first));
        EXPECT_EQ(ReadBytes(folder / "twice-2.png"), PngOf(*second));
    }
    std::vector<std::string> saved;
    for (const LogLine& line : world.harness.Log().Lines()) {
        // Taking the whole log line as a path works because filename() returns what follows the
        // last slash. Two entries are expected for four files: a save reports once, not once per
        // folder.
        if (line.text.starts_with("Picture saved to ")) saved.push_back(fs::path(line.text).filename().string());
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"twice.png", "twice-2.png"})) << "reported in turn";
    EXPECT_TRUE(world.IsMessageShown("PICTURE SAVED"));
}

TEST(SaveDialogTest, ASaveOutlivingItsDialogFinishesItsFilesAndStillReachesTheGallery) {
    const std::vector<std::pair<const char*, std::function<void(FinalScreenWorld&)>>> endings{
        {"the scene changes", [](FinalScreenWorld& world) { world.harness.LoadScene("HomeScreen"); }},
        {"the dialog is destroyed",
         [](FinalScreenWorld& world) { world.harness.GetEngine().Destroy(world.Dialog().GetSceneObject()); }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        FinalScreenWorld world;
        const auto picture = FlatPicture(90);
        world.Dialog().SavePicture(picture, "Pelmora", "late");
        // No frame is stepped between the save and its ending, so the dialog goes while its save
        // is still under way.
        ending(world);
        // The wait looks at the gallery file and not at IsSaving, since the dialog may no longer
        // exist by now. The two frames after it let the outcome be reported.
        ASSERT_TRUE(world.RunUntilWithSaves([&world] { return !FinalScreenWorld::FilesIn(world.GalleryFolder()).empty(); }, 1.0));
        world.harness.StepFrames(2);

        EXPECT_EQ(ReadBytes(world.PrivateFolder() / "late.png"), PngOf(*picture));
        EXPECT_EQ(ReadBytes(world.GalleryFolder() / "late.png"), PngOf(*picture));
        EXPECT_EQ(world.harness.GetEngine().CaughtFailures(), 0);
        EXPECT_TRUE(world.harness.Log().Contains(LogLevel::Info, "Picture saved to "));
        world.host->RunUiThreadWork();
        EXPECT_EQ(world.host->CallsNamed("RefreshGallery"),
                  (std::vector<HostCall>{{"RefreshGallery", {(world.GalleryFolder() / "late.png").string()}}}));
    }
}

}  // namespace
}  // namespace pelmora

namespace pelmora {
namespace {

int ConfettiPieces(Harness& harness) {
    int pieces = 0;
    for (const ParticleSystem* burst : harness.GetEngine().FindComponentsOfType<ParticleSystem>()) {
        if (burst->GetSceneObject().Name().starts_with("Confetti")) pieces += burst->ParticleCount();
    }
    return pieces;
}

bool IsPlaying(const char* sound) {
    const AudioSource* source = SoundManager::Instance()->SourceOf(sound);
    return source && source->IsPlaying();
}

// Only a picture that reached the gallery is celebrated: a fanfare, the captioned cheer and
// confetti over the screen, after the picture was taken, so none of it is in the picture.
TEST(SaveDialogTest, APictureInTheGalleryIsCelebratedAndOneThatFailedIsNot) {
    {
        FinalScreenWorld world;
        ASSERT_TRUE(world.TakePicture());
        world.TapSave();
        ASSERT_TRUE(world.RunUntilWithSaves([&world] { return world.IsMessageShown("PICTURE SAVED"); }, 2.0));
        EXPECT_TRUE(IsPlaying("celebrate"));
        EXPECT_TRUE(IsPlaying("saved"));
        world.harness.StepFrames(2);
        EXPECT_GT(ConfettiPieces(world.harness), 0);
    }
    {
        FinalScreenWorld world({}, false);
        ASSERT_TRUE(world.TakePicture());
        world.TapSave();
        ASSERT_TRUE(world.RunUntilWithSaves([&world] { return world.IsMessageShown("PICTURE NOT SAVED"); }, 4.0));
        EXPECT_FALSE(IsPlaying("celebrate"));
        EXPECT_EQ(ConfettiPieces(world.harness), 0);
    }
}

}  // namespace
}  // namespace pelmora
