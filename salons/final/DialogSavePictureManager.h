#pragma once
// The save dialog of the final screen: shows the captured picture under "Do you want to save
// picture?", keeps the player's answer in two flags that the picture sequence polls, and writes
// the picture: a private copy under the data folder, then a copy in the host's gallery folder,
// reporting the outcome in the message pop-up. The picture is encoded and written on
// PictureWriter's thread; the outcome is shown a frame or two later, on the main loop.
//
// It renames its object "DialogSavePictureManager", the name the final screen and
// DialogBackPressResult find it by. If the pop-up is closed from outside while an answer is
// awaited (the back key), the answer becomes "do not save".

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "rules/PictureWriter.h"

namespace pelmora {

class MenuManager;
class RawImage;
class Text;

class DialogSavePictureManager : public Component {
public:
    static constexpr const char* objectName = "DialogSavePictureManager";
    static constexpr const char* popUpPath = "Canvas/PopUps/PopUpDialogSavePicture";
    static constexpr const char* contentPath =
        "Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/TextBG/RawImage";
    static constexpr const char* titlePath =
        "Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/HeaderHolder/TextHeader";
    static constexpr float failureMessageDelaySeconds = 2.0f;

    bool dialogState = false;
    bool dialogResult = false;
    SceneObject* savePictureDialog = nullptr;
    RawImage* dialogContent = nullptr;
    Text* dialogTitle = nullptr;

    // Waits for the saves it handed over: their files are finished before the scene that
    // asked for them is gone.
    ~DialogSavePictureManager() override;

    void Awake() override;
    void Update() override;

    void SetDialogResult(bool result);
    void SetDialogState(bool state);
    void ShowDialog(const std::string& title, std::shared_ptr<Texture> content);
    void SavePicture(const std::shared_ptr<Texture>& texture, const std::string& directoryName,
                     const std::string& pictureName);
    void WaitAndShowFailure();
    // The pop-up is up and not closing.
    bool IsShown() const;
    // A save was handed over and its outcome has not been shown yet.
    bool IsSaving() const { return savesInFlight > 0; }

    // The ratio x : y reduced to whole numbers where it can be: 768 x 1024 gives (3, 4). A zero
    // height has no ratio; it comes back unchanged, with a logged error.
    static std::pair<float, float> GetAspectRatio(int x, int y);

    PELMORA_MESSAGES(DialogSavePictureManager, Component,
                     {"SetDialogResult", &DialogSavePictureManager::SetDialogResult},
                     {"SetDialogState", &DialogSavePictureManager::SetDialogState},
                     {"WaitAndShowFailure", &DialogSavePictureManager::WaitAndShowFailure})

private:
    MenuManager* SceneMenuManager() const;
    void ShowOutcome(const std::string& message);
    // Logs and refreshes the gallery whatever became of the dialog; the messages need it alive.
    static void ReportOutcome(const PictureSaveOutcome& outcome, DialogSavePictureManager* dialog);

    int savesInFlight = 0;
    // Outcomes arrive after the save was asked for; by then this component may be gone.
    std::shared_ptr<const bool> liveness = std::make_shared<const bool>(true);
};

}  // namespace pelmora
