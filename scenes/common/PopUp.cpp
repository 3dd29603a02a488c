#include "scenes/common/PopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RibbonImage.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "scenes/common/PanelAnimations.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/UiKit.h"
#include "kit/Menu.h"
#include "kit/MenuManager.h"

namespace pelmora {

PopUpParts BuildPopUpFrame(SceneObject& parent, const PopUpDefinition& definition) {
    // The dimmer takes every press, so nothing behind an open pop-up reacts.
    Image& dimmer = AddImage(parent, definition.name, FullRect(), UiSprite(UiSheets::dimmer));
    SceneObject& popUp = dimmer.GetSceneObject();
    // The button is given no listener, so a press on the dimmer does nothing and does not close
    // the pop-up.
    popUp.AddComponent<Button>();
    SceneObject& holder = RectTransform::Create(popUp, "AnimationHolder", FullRect()).GetSceneObject();
    SceneObject& body =
        AddImage(holder, "Body", CentredRect(definition.size), UiSprite(UiSheets::frames, "popup_frame")).GetSceneObject();
    // The distance from the body's top edge to the content; a title ribbon pushes it further down.
    float contentTop = -50.0f;
    if (!definition.title.empty() || !definition.titleKey.empty()) {
        // The game sets some titles to a blank; the ribbon then goes with its label.
        SceneObject& header = RectTransform::Create(body, "HeaderHolder",
                                                    {.anchorMin = {0.5f, 1.0f},
                                                     .anchorMax = {0.5f, 1.0f},
                                                     .anchoredPosition = {0.0f, -20.0f},
                                                     .sizeDelta = {definition.size.x * 0.8f, 150.0f}})
                                  .GetSceneObject();
        header.AddComponent<RibbonImage>().sprite = UiSprite(UiSheets::frames, "popup_header");
        Text& title = AddText(header, "TextHeader", {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {-120.0f, 0.0f}},
                              definition.title, 60, {1.0f, 1.0f, 1.0f, 1.0f});
        // Runs after the label was made with the plain title, so the key wins when both are given.
        if (!definition.titleKey.empty()) Localize(title, definition.titleKey);
        contentTop = -170.0f;
    }
    RectTransform& content = RectTransform::Create(body, "ContentHolder", FullRect());
    content.SetOffsetMin({50.0f, 50.0f});
    // For the default body of 840 by 760 the content is 740 wide, and 660 tall without a title or
    // 540 with one.
    content.SetOffsetMax({-50.0f, contentTop});
    Menu& menu = popUp.AddComponent<Menu>();
    AddOpenCloseAnimation(popUp, holder);
    return PopUpParts{.popUp = popUp, .menu = menu, .body = body, .content = content.GetSceneObject()};
}

PopUpParts AddPopUp(const SceneCanvas& canvas, const PopUpDefinition& definition) {
    PopUpParts parts = BuildPopUpFrame(canvas.popUps, definition);
    // The member is a reference, so this is the address of the scene's object and stays valid
    // after the local parts are gone.
    canvas.menuManager.disabledObjects.push_back(&parts.popUp);
    return parts;
}

}  // namespace pelmora
