#pragma once
// The final screen in the harness with a scripted host and a stepping clock, played by taps:
// the camera, the dialog's save and cancel, the background arrow. The host's gallery is a
// folder inside the test's data folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/SteppingDeviceClock.h"
#include "platform/host/ScriptedHostBridge.h"
#include "rules/GlobalVariables.h"
#include "salons/final/DialogSavePictureManager.h"
#include "salons/final/FinalScreenController.h"
#include "tests/support/Harness.h"

namespace pelmora {

class FinalScreenWorld {
public:
    static constexpr const char* firstPictureName = "2024-03-05_17-04-09";

    // Loads the screen and lets the host's answer to the start-up check arrive. An empty
    // galleryFolder in the script means the gallery folder below the data folder.
    explicit FinalScreenWorld(ScriptedHostScript script = {}, bool withGallery = true);

    Harness harness;
    ScriptedHostBridge* host = nullptr;
    std::string gallery;

    FinalScreenController& Controller();
    DialogSavePictureManager& Dialog();
    GlobalVariables& Globals();

    void TapCamera();
    void TapSave();
    void TapCancel();
    // Taps the camera and waits for the dialog; false (and a failure) when it never opens.
    bool TakePicture();
    // Runs until the picture sequence has ended.
    bool WaitUntilIdle();
    // Runs until the condition holds, letting the picture writer finish before each frame:
    // frames of game time pass in no time, a save takes real time.
    bool RunUntilWithSaves(const std::function<bool()>& condition, double maxSeconds);
    // The message pop-up is up and shows this text.
    bool IsMessageShown(const std::string& message);
    // The message pop-up's title text; empty when there is none to read.
    std::string MessageTitle();
    // As an earlier message would have left it.
    void SetMessageTitle(const std::string& title);

    std::filesystem::path PrivateFolder() const;
    std::filesystem::path GalleryFolder() const;
    // Every file below the folder, by name relative to it; none when it does not exist.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder);
};

}  // namespace pelmora
