#include "scenes/common/QuestionPopUp.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "rules/SoundManager.h"
#include "scenes/common/PopUp.h"
#include "scenes/common/SceneCanvas.h"

namespace pelmora {

SceneObject& AddQuestionPopUp(const SceneCanvas& canvas, const QuestionPopUpDefinition& definition) {
    PopUpParts parts = AddPopUp(
        canvas, {.name = definition.name, .size = definition.size, .title = definition.title, .titleKey = definition.titleKey});
    SceneObject& popUp = parts.popUp;
    // A soft glow behind the frame; it also puts the frame at child 1 of the pop-up.
    Image& glow = AddImage(popUp, "Glow", CentredRect(definition.size + Vector2{140.0f, 160.0f}),
                           UiSprite(UiSheets::frames, "popup_glow"), {1.0f, 1.0f, 1.0f, 0.6f});
    glow.raycastTarget = false;
    glow.GetSceneObject().SetAsFirstSibling();

    // The text panel has to be the content's first child, ahead of the buttons, to keep the
    // question's child path. It fills the upper 60 percent: at the default size the content is 480
    // tall, so the panel takes 288 and leaves 192 for the buttons.
    SceneObject& textBackground =
        AddImage(parts.content, "TextBG", {.anchorMin = {0.0f, 0.4f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}},
                 UiSprite(UiSheets::frames, "text_background"))
            .GetSceneObject();
    Text& question = AddText(textBackground, "TextMessage", PaddedRect(textPanelPadding), "", 52);
    question.wrap = true;
    // Without a key the text stays empty and has no localisation attached here.
    if (!definition.questionKey.empty()) Localize(question, definition.questionKey);

    // Taken out of the canvas struct so that the handler refers to the manager itself and not to
    // the caller's struct, which may be gone by then.
    MenuManager& menus = canvas.menuManager;
    // The scene name is copied into the handler because the definition belongs to the caller and
    // may be a temporary.
    AddButton(parts.content, {.name = "YesButton",
                              .sprite = "yes",
                              .anchor = {0.5f, 0.0f},
                              .position = {-150.0f, 90.0f},
                              .onClick = [target = definition.yesScene, &popUp] {
                                  SoundManager::Play("button");
                                  PreloadScript::LoadThroughLoadingScene(popUp.GetScene().GetEngine(), target);
                              }});
    AddButton(parts.content, {.name = "NoButton",
                              .sprite = "no",
                              .anchor = {0.5f, 0.0f},
                              .position = {150.0f, 90.0f},
                              .onClick = [&popUp, &menus] { menus.ClosePopUpMenu(popUp); }});
    return popUp;
}

}  // namespace pelmora
