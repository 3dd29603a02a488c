#include "salons/final/FinalScreenController.h"

#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "kit/MenuManager.h"
#include "rules/DeviceServices.h"
#include "rules/GlobalVariables.h"
#include "rules/SoundManager.h"
#include "salons/final/DialogSavePictureManager.h"

namespace pelmora {
namespace {

void SetActiveIfFound(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void FinalScreenController::Start() {
    LoadBg(currentBg);
    if (GlobalVariables* globals = GlobalVariables::Instance) {
        globals->CheckForPermission("STORAGE");
    } else {
        Log::Error("FinalScreenController: no GlobalVariables to ask for the storage permission");
    }
}

void FinalScreenController::LoadBg(int) {
    Image* image = background ? background->GetComponent<Image>() : nullptr;
    if (!image) {
        Log::Error("FinalScreenController: the background object has no image");
        return;
    }
    if (currentBg < 0 || static_cast<std::size_t>(currentBg) >= backgrounds.size()) {
        Log::Error("FinalScreenController: no background number " + std::to_string(currentBg));
        image->sprite.reset();
        return;
    }
    // A missing sprite leaves the image without one, rather than the previous background.
    image->sprite = Resources::LoadSprite(backgroundsFolder + backgrounds[static_cast<std::size_t>(currentBg)]);
}

void FinalScreenController::CircleBackgrounds() {
    SoundManager::Play("button");
    ++currentBg;
    if (currentBg >= static_cast<int>(backgrounds.size())) currentBg = 0;
    LoadBg(currentBg);
    SoundManager::Play("action");
}

void FinalScreenController::Screenshot() {
    SoundManager::Play("button");
    if (!doingWork) StartSequence(TakeScreenshot());
}

void FinalScreenController::StopBlink() { SetBlinking(false); }

void FinalScreenController::PlayBlink() { SetBlinking(true); }

void FinalScreenController::SetBlinking(bool blinking) {
    SceneObject* eyes = girlModel ? girlModel->GetChild(0) : nullptr;
    Animator* animator = eyes ? eyes->GetComponent<Animator>() : nullptr;
    if (animator) {
        animator->SetEnabled(blinking);
    } else {
        Log::Error("FinalScreenController: the girl has no blinking animator on her first child");
    }
}

Sequence FinalScreenController::TakeScreenshot() {
    doingWork = true;
    SceneObject* dialogObject = GetEngine().Find(DialogSavePictureManager::objectName);
    DialogSavePictureManager* dialog = dialogObject ? dialogObject->GetComponent<DialogSavePictureManager>() : nullptr;
    GlobalVariables* globals = GlobalVariables::Instance;
    if (!dialog || !globals) {
        Log::Error("FinalScreenController: the picture needs the save dialog and GlobalVariables");
        doingWork = false;
        co_return;
    }
    // Named when the player asks, not when the player answers; a name already taken in either
    // folder gives way to the next free one when the files are written.
    const std::string pictureName = DeviceServices::CurrentClock().Now().ToTimeStamp();

    std::shared_ptr<Texture> picture;
    if (dialog->dialogState) {
        // Still open from a refused permission: that picture is asked about again.
        picture = dialog->dialogContent ? dialog->dialogContent->texture : nullptr;
    } else {
        SceneObject* controls = GetEngine().Find(controlsPath);
        SceneObject* banner = GetEngine().Find(bannerName);
        SetActiveIfFound(banner, false);
        SetActiveIfFound(controls, false);
        // The frame drawn now has neither, so the picture never holds them. A window hands the
        // picture over some frames later, read back and made off the frame.
        auto captured = std::make_shared<std::optional<std::shared_ptr<Texture>>>();
        ScreenCapture::RequestCapture([captured](std::shared_ptr<Texture> taken) { *captured = std::move(taken); });
        co_await WaitSeconds(pollSeconds);
        while (!captured->has_value()) co_await NextFrame();
        picture = **captured;
        SetActiveIfFound(controls, true);
        SetActiveIfFound(banner, true);
        SoundManager::Play("camera");
        dialog->ShowDialog(StringTable::Get(savePrompt), picture);
    }

    while (dialog->dialogState) co_await WaitSeconds(pollSeconds);
    if (!dialog->dialogResult) {
        doingWork = false;
        co_return;
    }

    if (!globals->storageGranted) {
        globals->CheckAndRequestPermission("STORAGE");
        // A host that never answers must not hold the camera for the rest of the visit: the
        // player cancelling the dialog ends the wait.
        while (globals->doingStorageRequest && dialog->IsShown()) co_await WaitSeconds(pollSeconds);
        if (globals->doingStorageRequest) {
            doingWork = false;
            co_return;
        }
        if (!globals->storageGranted) {
            // The dialog stays up with its picture; the next camera tap asks about it again.
            dialog->SetDialogState(true);
            dialog->SetDialogResult(false);
            doingWork = false;
            co_return;
        }
    }

    dialog->SavePicture(picture, globals->pictureDirectoryName, pictureName);
    // The picture is written off the frame; its outcome comes up before the dialog goes, and
    // the camera stays busy until then.
    while (dialog->IsSaving()) co_await NextFrame();
    SceneObject* canvas = GetEngine().Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (menus && dialog->savePictureDialog) menus->ClosePopUpMenu(*dialog->savePictureDialog);
    dialog->SetDialogState(false);
    dialog->SetDialogResult(false);
    co_await WaitSeconds(pollSeconds);
    doingWork = false;
}

}  // namespace pelmora
