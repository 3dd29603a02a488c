#include "salons/final/DialogSavePictureManager.h"

#include <array>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "kit/Menu.h"
#include "kit/MenuManager.h"
#include "kit/TouchReward.h"
#include "rules/GlobalVariables.h"
#include "rules/Share.h"

namespace pelmora {
namespace {

struct PictureBox {
    std::pair<float, float> ratio;
    Vector2 size;
};

// Screens of these shapes get a box that shows the picture undistorted; others keep the scene's.
constexpr std::array<PictureBox, 4> pictureBoxes{{
    {{3.0f, 4.0f}, {450.0f, 600.0f}},
    {{5.0f, 8.0f}, {500.0f, 800.0f}},
    {{3.0f, 5.0f}, {450.0f, 750.0f}},
    {{2.0f, 3.0f}, {500.0f, 750.0f}},
}};

// Whole path from a root, inactive objects included: the pop-up may already be hidden.
SceneObject* FindFromRoot(const Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : scene.RootObjects()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

template <class T>
T* FindComponentAt(const Scene& scene, const char* path) {
    SceneObject* object = FindFromRoot(scene, path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) Log::Error(std::string("DialogSavePictureManager: nothing usable at ") + path);
    return component;
}

// Far beyond any screen's reduced height; a pair of sizes that needs more is not a screen.
constexpr int maximumRatioMultiplier = 1 << 20;

// Rounded to two decimals, halves to even, as the ratio test wants it.
double RoundToHundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace

DialogSavePictureManager::~DialogSavePictureManager() {
    if (savesInFlight > 0) PictureWriter::Shared().WaitUntilIdle();
}

void DialogSavePictureManager::Awake() {
    const Scene& scene = GetSceneObject().GetScene();
    savePictureDialog = FindFromRoot(scene, popUpPath);
    if (!savePictureDialog) Log::Error(std::string("DialogSavePictureManager: no pop-up at ") + popUpPath);
    dialogContent = FindComponentAt<RawImage>(scene, contentPath);
    dialogTitle = FindComponentAt<Text>(scene, titlePath);
    GetSceneObject().SetName(objectName);
}

void DialogSavePictureManager::Update() {
    // Closed by someone else (the back key): nobody will answer save any more.
    if (dialogState && !IsShown()) {
        SetDialogResult(false);
        SetDialogState(false);
    }
}

void DialogSavePictureManager::SetDialogResult(bool result) { dialogResult = result; }

void DialogSavePictureManager::SetDialogState(bool state) { dialogState = state; }

void DialogSavePictureManager::ShowDialog(const std::string& title, std::shared_ptr<Texture> content) {
    if (dialogContent) dialogContent->texture = std::move(content);
    if (dialogTitle) dialogTitle->text = title;
    const std::pair<float, float> ratio = GetAspectRatio(Screen::Width(), Screen::Height());
    RectTransform* box = dialogContent ? dialogContent->GetRectTransform() : nullptr;
    for (const PictureBox& entry : pictureBoxes) {
        if (entry.ratio != ratio || !box) continue;
        box->SetSizeWithCurrentAnchors(RectAxis::Horizontal, entry.size.x);
        box->SetSizeWithCurrentAnchors(RectAxis::Vertical, entry.size.y);
    }
    if (MenuManager* menus = SceneMenuManager(); menus && savePictureDialog) menus->ShowPopUpMenu(*savePictureDialog);
    dialogState = true;
}

void DialogSavePictureManager::SavePicture(const std::shared_ptr<Texture>& texture, const std::string& directoryName,
                                           const std::string& pictureName) {
    GlobalVariables* globals = GlobalVariables::Instance;
    if (!globals) {
        Log::Error("DialogSavePictureManager: no GlobalVariables; the picture is not saved");
        return;
    }
    if (!globals->storageGranted) {
        globals->CheckAndRequestPermission("STORAGE");
        return;
    }
    PictureSaveRequest request{.picture = texture,
                               .dataFolder = GetEngine().DataFolder(),
                               .directoryName = directoryName,
                               .pictureName = pictureName};
    // The host is asked here, on the main loop, where its calls belong.
    try {
        request.galleryFolder = Share::ReturnGalleryFolder();
    } catch (const std::exception& error) {
        request.galleryFailure = error.what();
    }
    ++savesInFlight;
    PictureWriter::Shared().Save(std::move(request), [this, alive = std::weak_ptr(liveness)](const PictureSaveOutcome& outcome) {
        if (alive.expired()) {
            ReportOutcome(outcome, nullptr);
            return;
        }
        --savesInFlight;
        ReportOutcome(outcome, this);
    });
}

void DialogSavePictureManager::ReportOutcome(const PictureSaveOutcome& outcome, DialogSavePictureManager* dialog) {
    const bool isInGallery = !outcome.galleryPath.empty();
    if (!outcome.failure.empty() && !isInGallery) {
        Log::Error("Picture not saved: " + outcome.failure);
        if (dialog) dialog->ShowOutcome(StringTable::Get("final.picture.notSaved"));
    } else if (!isInGallery) {
        if (dialog) dialog->Invoke(&DialogSavePictureManager::WaitAndShowFailure, failureMessageDelaySeconds);
    } else {
        // The gallery's copy is the one she can find: it is saved, whatever became of the private one.
        if (!outcome.failure.empty()) Log::Error("Picture in the gallery, but " + outcome.failure);
        if (dialog) dialog->ShowOutcome(StringTable::Get("final.picture.saved"));
        Log::Info("Picture saved to " + outcome.galleryPath);
        if (dialog) TouchReward::PictureSaved(dialog->GetSceneObject());
    }
    if (outcome.failure.empty() || isInGallery) Share::RefreshGalleryFolder(outcome.galleryPath);
}

void DialogSavePictureManager::WaitAndShowFailure() {
    if (MenuManager* menus = SceneMenuManager()) menus->ShowPopUpDialogCustomMessageText(StringTable::Get("final.picture.notSaved"));
}

std::pair<float, float> DialogSavePictureManager::GetAspectRatio(int x, int y) {
    if (y == 0) {
        Log::Error("GetAspectRatio: a height of 0 has no aspect ratio; " + std::to_string(x) + " : 0 kept as it is");
        return {static_cast<float>(x), 0.0f};
    }
    const float ratio = static_cast<float>(x) / static_cast<float>(y);
    for (int multiplier = 1; multiplier <= maximumRatioMultiplier; ++multiplier) {
        const float value = ratio * static_cast<float>(multiplier);
        const double hundredths = RoundToHundredths(value);
        if (hundredths == std::nearbyint(static_cast<double>(value))) {
            return {static_cast<float>(hundredths), static_cast<float>(multiplier)};
        }
    }
    Log::Error("GetAspectRatio: no whole ratio for " + std::to_string(x) + " : " + std::to_string(y) + "; kept as it is");
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool DialogSavePictureManager::IsShown() const {
    if (!savePictureDialog || !savePictureDialog->IsActiveInHierarchy()) return false;
    const Menu* menu = savePictureDialog->GetComponent<Menu>();
    return !menu || menu->IsOpen();
}

MenuManager* DialogSavePictureManager::SceneMenuManager() const {
    SceneObject* canvas = GetEngine().Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus) Log::Error("DialogSavePictureManager: no MenuManager on \"Canvas\"");
    return menus;
}

void DialogSavePictureManager::ShowOutcome(const std::string& message) {
    if (MenuManager* menus = SceneMenuManager()) {
        menus->ShowPopUpDialogTitleText(" ");
        menus->ShowPopUpDialogCustomMessageText(message);
    }
}

}  // namespace pelmora
