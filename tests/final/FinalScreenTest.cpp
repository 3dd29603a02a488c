// The final screen as a player meets it: backgrounds, the camera, the save dialog, the storage
// permission and the saved files.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/png/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "kit/Menu.h"
#include "kit/MenuManager.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "rules/DeviceServices.h"
#include "tests/final/FinalScreenWorld.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// Whether two pictures of the screen's size agree on every pixel's colour inside the rectangle.
bool SameColoursIn(const Texture& first, const Texture& second, const Rect& area) {
    // The rectangle's edges are cut to whole pixels, and the right and bottom edges are exclusive.
    // Pixels take four bytes each, of which the first three are compared, so a difference in alpha
    // alone does not count. The row length comes from the first picture, which is why both must
    // have the same size.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(first.Width()) + static_cast<std::size_t>(x)) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                if (first.Pixels()[offset + channel] != second.Pixels()[offset + channel]) return false;
            }
        }
    }
    return true;
}

TEST(FinalScreenBackgroundTest, ThreeTapsOnTheArrowBringBackTheFirstBackground) {
    FinalScreenWorld world;
    FinalScreenController& controller = world.Controller();
    // The middle name has no picture behind it, so the walk through indexes 0, 1, 2 and back to 0
    // also crosses a background that cannot be loaded.
    controller.backgrounds = {"garden", "no_such_background", "castle"};
    const Image& image = *controller.background->GetComponent<Image>();

    world.harness.Tap("Canvas/MenuHolder/BackgroundButton");
    EXPECT_EQ(controller.currentBg, 1);
    EXPECT_FALSE(image.sprite.has_value()) << "a missing background leaves the image without a sprite";
    world.harness.Tap("Canvas/MenuHolder/BackgroundButton");
    world.harness.Tap("Canvas/MenuHolder/BackgroundButton");

    EXPECT_EQ(controller.currentBg, 0);
    ASSERT_TRUE(image.sprite.has_value());
    // The index alone would not show that the image recovered from the missing background, so the
    // texture itself is compared with a fresh load of the first one.
    EXPECT_EQ(image.sprite->texture, Resources::LoadSprite("Backgrounds/garden")->texture);
}

TEST(FinalScreenGirlTest, SheWearsTheOutfitFromTheGameStateAndHerBlinkingSwitches) {
    FinalScreenWorld world;
    world.Globals().dress = "Dresses#dresses#3";
    // The world's constructor has already loaded this scene once, before the dress was set.
    // Loading it again builds the figure from the new game state.
    world.harness.LoadScene("FinalScreen");
    world.harness.StepFrames(1);

    SceneObject* dress = world.harness.Find("Canvas/GirlModel/PrincessFinalDressUp/dress");
    ASSERT_NE(dress, nullptr);
    // The outfit text "Dresses#dresses#3" stands for the sheet Items/Dresses/dresses and the
    // sprite at index 3, so the sheet needs at least four sprites for the lookups below.
    const std::vector<Sprite> dresses = Resources::LoadAllSprites("Items/Dresses/dresses");
    ASSERT_GT(dresses.size(), 3u);
    const Image* dressImage = dress->GetComponent<Image>();
    ASSERT_TRUE(dressImage && dressImage->sprite.has_value());
    EXPECT_EQ(dressImage->sprite->name, dresses[3].name);
    EXPECT_EQ(dressImage->sprite->texture->name, "Items/Dresses/dresses");
    // Her dress holds its own cell of the sheet, not the whole sheet.
    EXPECT_EQ(dressImage->sprite->texture->Width(), dresses[3].rect.width);
    EXPECT_EQ(dressImage->sprite->texture->Height(), dresses[3].rect.height);

    FinalScreenController& controller = world.Controller();
    SceneObject* figure = controller.girlModel->GetChild(0);
    const Animator* blinking = figure ? figure->GetComponent<Animator>() : nullptr;
    ASSERT_NE(blinking, nullptr);
    controller.StopBlink();
    EXPECT_FALSE(blinking->IsEnabled());
    controller.PlayBlink();
    EXPECT_TRUE(blinking->IsEnabled());
}

TEST(FinalScreenPictureTest, GrantedAtStartSavesBothFilesWithoutAPromptAndWithoutTheControls) {
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Grant});
    ASSERT_TRUE(world.Globals().storageGranted);
    EXPECT_EQ(world.host->CallsNamed("CheckPermission"), (std::vector<HostCall>{{"CheckPermission", {"STORAGE"}}}));

    // What the screen looks like with and without the controls and the banner, to compare with.
    SceneRenderer& renderer = world.harness.Renderer();
    // Each capture is copied into a texture of its own, so that later drawing cannot alter the
    // reference pictures.
    const std::shared_ptr<Texture> withControls = std::make_shared<Texture>(*renderer.CaptureNow(world.harness.GetEngine()));
    SceneObject& controls = *world.harness.Find("Canvas/MenuHolder");
    SceneObject& banner = *world.harness.Find("VorniqueBanner");
    // Both rectangles are read while the controls and the banner are still active, because they
    // are hidden a few lines further on.
    const Rect cameraArea = *world.harness.ScreenRectOf(*world.harness.Find("Canvas/MenuHolder/CameraButton"));
    const Rect bannerArea = *world.harness.ScreenRectOf(banner);
    controls.SetActive(false);
    banner.SetActive(false);
    // No frame has been stepped since the objects were hidden, so the scene is drawn again before
    // it is captured. Otherwise the capture could still show them.
    renderer.DrawNow(world.harness.GetEngine());
    const std::shared_ptr<Texture> bare = std::make_shared<Texture>(*renderer.CaptureNow(world.harness.GetEngine()));
    controls.SetActive(true);
    banner.SetActive(true);

    // A title left over from an earlier message, which the outcome must not stand under.
    world.SetMessageTitle("Earlier title");
    ASSERT_TRUE(world.TakePicture());
    EXPECT_TRUE(controls.ActiveSelf() && banner.ActiveSelf()) << "the controls come back for the dialog";
    world.TapSave();
    ASSERT_TRUE(world.WaitUntilIdle());

    // The grant from the start-up check is enough: saving goes straight to the files and never
    // sends the host the call that may prompt the player.
    EXPECT_TRUE(world.host->CallsNamed("CheckAndRequestPermission").empty());
    const std::string fileName = std::string(FinalScreenWorld::firstPictureName) + ".png";
    ASSERT_EQ(FinalScreenWorld::FilesIn(world.PrivateFolder()), std::vector<std::string>{fileName});
    ASSERT_EQ(FinalScreenWorld::FilesIn(world.GalleryFolder()), std::vector<std::string>{fileName});
    const std::vector<std::uint8_t> saved = ReadBytes(world.PrivateFolder() / fileName);
    EXPECT_EQ(saved, ReadBytes(world.GalleryFolder() / fileName));
    EXPECT_TRUE(world.IsMessageShown("PICTURE SAVED"));
    EXPECT_EQ(world.MessageTitle(), " ") << "an empty-looking title";

    const std::optional<Texture> picture = DecodePng(saved);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);
    // Each area is checked both ways. Matching the bare picture shows that the control is gone,
    // and differing from the other one proves that the control does draw something there, without
    // which the first check would mean nothing.
    for (const Rect& area : {cameraArea, bannerArea}) {
        EXPECT_TRUE(SameColoursIn(*picture, *bare, area));
        EXPECT_FALSE(SameColoursIn(*picture, *withControls, area));
    }

    const std::string galleryPath = (world.GalleryFolder() / fileName).string();
    // The gallery refresh waits as work for the host's UI thread. It has to be run here first,
    // before the recorded calls are looked up, and exactly one piece of work is expected.
    EXPECT_EQ(world.host->RunUiThreadWork(), 1);
    EXPECT_EQ(world.host->CallsNamed("RefreshGallery"), (std::vector<HostCall>{{"RefreshGallery", {galleryPath}}}));
}

TEST(FinalScreenPictureTest, TwoPicturesSavedWithinOneSecondAreBothKept) {
    FinalScreenWorld world;
    // The world installs a stepping clock. The cast to a reference throws if another clock is in
    // place, so the test cannot go on with a time it does not control.
    auto& clock = dynamic_cast<SteppingDeviceClock&>(DeviceServices::CurrentClock());
    for (int picture = 0; picture < 2; ++picture) {
        // A quick child: the second picture is asked for within the same second as the first.
        clock.Set({2024, 3, 5, 17, 4, 9});
        ASSERT_TRUE(world.TakePicture()) << picture;
        world.TapSave();
        ASSERT_TRUE(world.WaitUntilIdle());
        ASSERT_TRUE(world.IsMessageShown("PICTURE SAVED")) << picture;
        // The message covers the screen after a save. It has to be dismissed and given time to
        // close before the next round can tap the camera.
        world.harness.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/OkButton");
        world.harness.StepSeconds(1.3);  // the pop-up's closing
    }
    const std::string name = FinalScreenWorld::firstPictureName;
    // Listed in sorted order: the names first differ after the time stamp, where '-' comes before
    // '.' in ASCII, so the "-2" file precedes the plain one. The files found are sorted too, since
    // a directory is iterated in no fixed order.
    const std::vector<std::string> both{name + "-2.png", name + ".png"};
    for (const std::filesystem::path& folder : {world.GalleryFolder(), world.PrivateFolder()}) {
        std::vector<std::string> files = FinalScreenWorld::FilesIn(folder);
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, both) << folder;
    }
    EXPECT_FALSE(world.harness.Log().Contains("Picture not saved"));
}

TEST(FinalScreenPictureTest, ASecondCameraTapWhileThePictureIsTakenOnlyClicks) {
    FinalScreenWorld world;
    world.TapCamera();
    // The controls are hidden for the capture, so the second tap reaches the script directly.
    world.Controller().Screenshot();
    // The first tap's sequence must still reach its dialog within one second of game time,
    // undisturbed by the second request.
    ASSERT_TRUE(world.harness.RunUntil([&world] { return world.Dialog().dialogState; }, 1.0));
    world.harness.StepSeconds(0.5);
    world.TapSave();
    ASSERT_TRUE(world.WaitUntilIdle());
    // An extra second gives a wrongly started second sequence time to show itself before the files
    // are counted.
    world.harness.StepSeconds(1.0);

    // A second sequence would have saved the same picture again under a later name.
    EXPECT_EQ(FinalScreenWorld::FilesIn(world.PrivateFolder()).size(), 1u);
    EXPECT_EQ(FinalScreenWorld::FilesIn(world.GalleryFolder()).size(), 1u);
}

TEST(FinalScreenPictureTest, DecliningSavesNothingAndAllowsANewPicture) {
    FinalScreenWorld world;
    ASSERT_TRUE(world.TakePicture());
    world.TapCancel();
    ASSERT_TRUE(world.WaitUntilIdle());

    // The gallery lies below the data folder, so this one listing covers the private copy and the
    // gallery copy alike.
    EXPECT_TRUE(FinalScreenWorld::FilesIn(world.harness.DataFolder()).empty());
    EXPECT_FALSE(world.Dialog().dialogResult);
    world.harness.StepSeconds(1.3);  // the pop-up's closing
    // A new picture can be taken only if declining has fully ended the first sequence and the
    // closed pop-up no longer covers the camera button.
    EXPECT_TRUE(world.TakePicture());
}

TEST(FinalScreenPictureTest, ClosingTheDialogFromOutsideCountsAsDeclining) {
    FinalScreenWorld world;
    ASSERT_TRUE(world.TakePicture());
    // As the back key closes every open pop-up.
    world.harness.Find("Canvas")->GetComponent<MenuManager>()->ClosePopUpMenu(
        *world.harness.Find("Canvas/PopUps/PopUpDialogSavePicture"));
    // Nobody tapped save or cancel, so the sequence can end only by noticing that the dialog was
    // closed.
    ASSERT_TRUE(world.WaitUntilIdle());

    EXPECT_FALSE(world.Dialog().dialogState);
    EXPECT_FALSE(world.Dialog().dialogResult);
    EXPECT_TRUE(FinalScreenWorld::FilesIn(world.harness.DataFolder()).empty());
}

TEST(FinalScreenPictureTest, ARefusedPermissionKeepsTheDialogAndSavingLaterTakesTheSamePicture) {
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Deny});
    ASSERT_FALSE(world.Globals().storageGranted);
    ASSERT_TRUE(world.TakePicture());
    // Holding the shared pointer keeps this very texture for the comparison at the end, whatever
    // the dialog shows by then.
    const std::shared_ptr<Texture> picture = world.Dialog().dialogContent->texture;
    ASSERT_NE(picture, nullptr);
    world.TapSave();
    ASSERT_TRUE(world.WaitUntilIdle());

    // The refusal ends the sequence, so the wait above succeeds, yet the dialog stays open with no
    // result and nothing is written. The player can then tap save again without taking a new
    // picture.
    EXPECT_EQ(world.host->CallsNamed("CheckAndRequestPermission").size(), 1u);
    EXPECT_TRUE(world.Dialog().dialogState);
    EXPECT_FALSE(world.Dialog().dialogResult);
    SceneObject* popUp = world.harness.Find("Canvas/PopUps/PopUpDialogSavePicture");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->GetComponent<Menu>()->IsOpen());
    EXPECT_TRUE(FinalScreenWorld::FilesIn(world.harness.DataFolder()).empty());

    // The new script replaces the old one as a whole. The gallery folder must be given again,
    // because only the world's constructor fills in an empty one.
    world.host->SetScript({.permissionAnswer = ScriptedPermissionAnswer::Grant, .galleryFolder = world.gallery});
    world.TapSave();
    ASSERT_TRUE(world.WaitUntilIdle());
    EXPECT_EQ(world.host->CallsNamed("CheckAndRequestPermission").size(), 2u);
    // Named by the second sequence, which asked about the picture still shown.
    const fs::path saved = world.PrivateFolder() / "2024-03-05_17-04-31.png";
    // The clock starts at 17:04:09 and moves on by 22 seconds, which gives the second sequence
    // 17:04:31. A single file also shows that the refused attempt left nothing behind.
    ASSERT_EQ(FinalScreenWorld::FilesIn(world.PrivateFolder()), std::vector<std::string>{saved.filename().string()});
    // Encoding the texture kept from the first dialog must give the saved bytes exactly, which
    // proves that the second save did not capture the screen anew.
    EXPECT_EQ(ReadBytes(saved), EncodePng(*picture, PngSettings{.channels = PngChannels::Rgb}));
    EXPECT_TRUE(world.IsMessageShown("PICTURE SAVED"));
}

TEST(FinalScreenPictureTest, SavingOnTheClosingDialogStartsNoNewPicture) {
    // Without a gallery no message covers the dialog while it closes, so its save stays in reach.
    FinalScreenWorld world({}, false);
    ASSERT_TRUE(world.TakePicture());
    world.TapSave();
    ASSERT_TRUE(world.WaitUntilIdle());
    // This is far shorter than the closing animation, so the save button is still on screen for
    // the next tap.
    world.harness.StepSeconds(0.05);

    world.TapSave();
    EXPECT_FALSE(world.Controller().doingWork) << "a second tap must not capture the closing dialog";
    // Long enough for the dialog to finish closing and for a wrongly started sequence to open it
    // again or write a second file.
    world.harness.StepSeconds(2.5);
    EXPECT_FALSE(world.Dialog().dialogState);
    EXPECT_EQ(FinalScreenWorld::FilesIn(world.PrivateFolder()).size(), 1u);
}

TEST(FinalScreenPictureTest, AHostThatNeverAnswersHoldsTheCameraOnlyUntilTheDialogIsCancelled) {
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Never});
    ASSERT_TRUE(world.TakePicture());
    world.TapSave();
    // A fixed stretch of time is stepped here, because waiting for idle would run into its time
    // limit: the sequence is still waiting for the host.
    world.harness.StepSeconds(2.0);
    EXPECT_TRUE(world.Controller().doingWork);
    EXPECT_TRUE(world.Globals().doingStorageRequest);

    // Cancelling has to free the sequence even though the storage request was never answered.
    world.TapCancel();
    ASSERT_TRUE(world.WaitUntilIdle());
    world.harness.StepSeconds(1.3);
    // Tapping the arrow and taking another picture show that the screen takes input again, and
    // that the unanswered request does not block a new sequence.
    world.harness.Tap("Canvas/MenuHolder/BackgroundButton");
    EXPECT_EQ(world.Controller().currentBg, 1);
    EXPECT_TRUE(world.TakePicture());
    EXPECT_TRUE(FinalScreenWorld::FilesIn(world.harness.DataFolder()).empty());
}

}  // namespace
}  // namespace pelmora
