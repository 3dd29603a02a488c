#include "salons/final/DialogBackPressResult.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "salons/final/DialogSavePictureManager.h"

namespace pelmora {
namespace {

DialogSavePictureManager* FindDialog(const Engine& engine) {
    SceneObject* object = engine.Find(DialogSavePictureManager::objectName);
    DialogSavePictureManager* dialog = object ? object->GetComponent<DialogSavePictureManager>() : nullptr;
    if (!dialog) Log::Error("DialogBackPressResult: no DialogSavePictureManager in the scene");
    return dialog;
}

}  // namespace

void DialogBackPressResult::SetResult(bool result) {
    if (DialogSavePictureManager* dialog = FindDialog(GetEngine())) dialog->SetDialogResult(result);
}

void DialogBackPressResult::SetState(bool state) {
    if (DialogSavePictureManager* dialog = FindDialog(GetEngine())) dialog->SetDialogState(state);
}

}  // namespace pelmora
