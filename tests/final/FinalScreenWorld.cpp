#include "tests/final/FinalScreenWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Text.h"
#include "kit/MenuManager.h"
#include "rules/DeviceServices.h"
#include "rules/PictureWriter.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// Turns a null lookup into an exception that names what is absent, so the accessors can hand out
// references.
template <class T>
T& Require(T* found, const char* what) {
    if (!found) throw std::runtime_error(std::string("the final screen lacks ") + what);
    return *found;
}

}  // namespace

FinalScreenWorld::FinalScreenWorld(ScriptedHostScript script, bool withGallery) {
    // The gallery is kept as text with a closing slash. Without a gallery it stays empty, and so
    // does the script's folder unless the caller set one.
    gallery = withGallery ? (harness.DataFolder() / "Gallery").string() + "/" : std::string();
    if (script.galleryFolder.empty()) script.galleryFolder = gallery;
    auto bridge = std::make_unique<ScriptedHostBridge>(std::move(script));
    // The bridge is about to move into the engine's services, which own it from then on. This
    // plain pointer is for looking at it and stays usable only while they live.
    host = bridge.get();
    harness.GetEngine().AddSystem<DeviceServices>(DeviceServicesSetup{
        .host = std::move(bridge),
        .clock = std::make_unique<SteppingDeviceClock>(LocalDateTime{2024, 3, 5, 17, 4, 9}, std::chrono::seconds{22})});
    harness.LoadScene("FinalScreen");
    harness.StepFrames(2);
}

FinalScreenController& FinalScreenWorld::Controller() {
    SceneObject* object = harness.Find("FinalScreenController");
    return Require(object ? object->GetComponent<FinalScreenController>() : nullptr, "its controller");
}

DialogSavePictureManager& FinalScreenWorld::Dialog() {
    SceneObject* object = harness.Find(DialogSavePictureManager::objectName);
    return Require(object ? object->GetComponent<DialogSavePictureManager>() : nullptr, "its save dialog");
}

GlobalVariables& FinalScreenWorld::Globals() { return Require(GlobalVariables::Instance, "GlobalVariables"); }

void FinalScreenWorld::TapCamera() { harness.Tap("Canvas/MenuHolder/CameraButton"); }

void FinalScreenWorld::TapSave() {
    harness.Tap("Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/SaveButton");
}

void FinalScreenWorld::TapCancel() {
    harness.Tap("Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/CancelButton");
}

bool FinalScreenWorld::TakePicture() {
    TapCamera();
    // The limit is one second of game time. Giving up returns false, so callers assert on the
    // result.
    if (!harness.RunUntil([this] { return Dialog().dialogState; }, 1.0)) return false;
    // Past the pop-up's opening animation, so its buttons are where they will be tapped.
    harness.StepSeconds(0.5);
    return true;
}

bool FinalScreenWorld::WaitUntilIdle() {
    // Saves must be waited for here, since the controller's flag can depend on a file still being
    // written on the writer's side.
    return RunUntilWithSaves([this] { return !Controller().doingWork; }, 5.0);
}

bool FinalScreenWorld::RunUntilWithSaves(const std::function<bool()>& condition, double maxSeconds) {
    return harness.RunUntil(
        [&condition] {
            // The writer is drained before the condition is tested, so a finished save is there
            // for the game to pick up. Otherwise five seconds of game time could pass before a
            // real write ends.
            PictureWriter::Shared().WaitUntilIdle();
            return condition();
        },
        maxSeconds);
}

bool FinalScreenWorld::IsMessageShown(const std::string& message) {
    SceneObject* popUp = harness.Find("Canvas/PopUps/PopUpMessage");
    SceneObject* textObject =
        harness.Find("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");
    const Text* text = textObject ? textObject->GetComponent<Text>() : nullptr;
    return popUp && text && text->text == message;
}

std::string FinalScreenWorld::MessageTitle() {
    SceneObject* titleObject = harness.Find("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader");
    const Text* title = titleObject ? titleObject->GetComponent<Text>() : nullptr;
    return title ? title->text : std::string();
}

void FinalScreenWorld::SetMessageTitle(const std::string& title) {
    Require(harness.Find("Canvas"), "its canvas").GetComponent<MenuManager>()->ShowPopUpDialogTitleText(title);
}

fs::path FinalScreenWorld::PrivateFolder() const { return harness.DataFolder() / "Pelmora"; }

fs::path FinalScreenWorld::GalleryFolder() const { return fs::path(gallery) / "Pelmora"; }

std::vector<std::string> FinalScreenWorld::FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // The error code overload reports a failed check as "does not exist" instead of throwing, so a
    // folder never created gives an empty list.
    if (!fs::exists(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only regular files count, so empty folders do not appear. Names are relative: a file in
        // the gallery's subfolder is listed from the data folder as "Gallery/Pelmora/name.png".
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    return files;
}

}  // namespace pelmora
