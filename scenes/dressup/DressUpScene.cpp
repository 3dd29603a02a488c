#include "scenes/dressup/DressUpScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "kit/DressUpStructure.h"
#include "kit/GirlSkinController.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "rules/CategoryMappings.h"
#include "rules/SalonLine.h"
#include "rules/SceneController.h"
#include "rules/SoundManager.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "scenes/common/GirlFigure.h"
#include "scenes/common/ItemButton.h"
#include "scenes/common/ItemList.h"
#include "scenes/common/MenuPanel.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/QuestionPopUp.h"
#include "scenes/common/SceneCanvas.h"
#include "scenes/dressup/DressUpImages.h"

#include <string>
#include <utility>
#include <vector>

namespace pelmora {
namespace {

constexpr float referenceHeight = 1920.0f;
constexpr float groupButtonSize = 176.0f;
constexpr float groupButtonSpacing = 12.0f;
constexpr float groupBarHeight = 250.0f;
constexpr float figureScale = 0.78f;

std::vector<CategoryIndex> LoadMappings() {
    const std::optional<std::string> text = Resources::LoadText(DressUpTexts::mappings);
    if (!text) return {};
    ParseOutcome<std::vector<CategoryIndex>> mappings = CategoryMappings::Parse(*text);
    if (mappings.IsError()) {
        Log::Error(Resources::FileName(DressUpTexts::mappings, ResourceKind::Text) +
                   " cannot be read; the salon offers no groups: " + mappings.error);
        return {};
    }
    return std::move(*mappings.value);
}

// A group button: child 0 its frame, child 1 the preview picture, and for hair child 2 the
// preview's front layer over it.
void AddGroupButton(SceneObject& container, int group, float x, bool hasFrontLayer, DressUpSalonConroller& controller) {
    // The button's own image has no sprite and zero alpha, so it draws nothing and serves as the
    // tap area. The frame and the previews are switched off as raycast targets, so that a tap
    // lands on this object, which carries the Button.
    Image& hit = AddImage(container, "GroupButton" + std::to_string(group),
                          {.anchoredPosition = {x, 0.0f}, .sizeDelta = {groupButtonSize, groupButtonSize}}, std::nullopt,
                          {1.0f, 1.0f, 1.0f, 0.0f});
    SceneObject& button = hit.GetSceneObject();
    // The group number is copied into the callback because the parameter is gone by the time of
    // the tap. The controller is held by reference and has to outlive the button.
    button.AddComponent<Button>().onClick.AddListener([&controller, group] { controller.OpenGroup(group); });
    AddImage(button, "Frame", FullRect(), UiSprite(UiSheets::frames, "group_button")).raycastTarget = false;
    const int previews = hasFrontLayer ? 2 : 1;
    // Images are created back to front, which also fixes their child indexes: frame, preview,
    // front layer. A further image belongs after these, or the indexes shift.
    for (int layer = 0; layer < previews; ++layer) {
        Image& preview = AddImage(button, layer == 0 ? "Preview" : "PreviewFront", CentredRect({136.0f, 136.0f}), std::nullopt);
        preview.preserveAspect = true;
        preview.raycastTarget = false;
    }
}

// Lays the buttons out in one row centred on the bar. Each group's distance from the first, less
// half the span of group numbers, is multiplied by 176 + 12 = 188. Four groups give a middle of
// 1.5 and x of -282, -94, 94 and 282; five run from -376 to 376. The group numbers have to run
// without a gap, since the loop stops at the first one the container does not hold.
SceneObject& AddGroupContainer(SceneObject& bar, const DressUpContainer& groups, DressUpSalonConroller& controller) {
    SceneObject& container = RectTransform::Create(bar, groups.name, FullRect()).GetSceneObject();
    const int firstGroup = GroupNumber(groups.firstGroup);
    const float middle = static_cast<float>(GroupNumber(groups.lastGroup) - firstGroup) * 0.5f;
    for (int group = firstGroup; groups.Holds(group); ++group) {
        const float x = (static_cast<float>(group - firstGroup) - middle) * (groupButtonSize + groupButtonSpacing);
        AddGroupButton(container, group, x, group == GroupNumber(DressUpGroup::Hair), controller);
    }
    return container;
}

// The scrolling item list, along the bottom of the screen.
SceneObject& AddItemList(SceneObject& parent, DressUpSalonConroller& controller) {
    const float listHeight = 0.88f * referenceHeight;
    return pelmora::AddItemList(parent, {.panelName = "ItemsList",
                                         .panel = {.anchorMin = {0.0f, 0.0f},
                                                   .anchorMax = {1.0f, 0.0f},
                                                   .pivot = {0.5f, 0.0f},
                                                   .sizeDelta = {0.0f, listHeight}},
                                         .viewName = "Viewport",
                                         .view = {.anchorMin = {0.5f, 1.0f},
                                                  .anchorMax = {0.5f, 1.0f},
                                                  .pivot = {0.5f, 1.0f},
                                                  .anchoredPosition = {0.0f, -40.0f},
                                                  .sizeDelta = {980.0f, 0.89f * listHeight}},
                                         .scrollsWholePanel = true,
                                         .cellSpacing = 36.0f,
                                         .padding = {.left = 20.0f, .right = 20.0f, .top = 30.0f, .bottom = 30.0f},
                                         .freezesLayout = true,
                                         .close = {.name = "CloseItemsButton",
                                                   .sprite = "close",
                                                   .anchor = {1.0f, 1.0f},
                                                   .position = {-70.0f, 10.0f},
                                                   .size = {130.0f, 130.0f},
                                                   .onClick = [&controller] { controller.CloseItemHolder(); }}})
        .panel;
}

}  // namespace

void BuildDressUpScene(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene, {0.99f, 0.9f, 0.95f, 1.0f});
    SceneCanvas canvas = BuildSceneCanvas(scene);

    SceneObject& controllerObject = scene.CreateObject("DressUpSalonController");
    auto& controller = controllerObject.AddComponent<DressUpSalonConroller>();

    SceneObject& mainMenu = canvas.AddContent("MainMenu");
    AddImage(mainMenu, "Backdrop", FullRect(), std::nullopt, {0.96f, 0.88f, 0.98f, 1.0f}).raycastTarget = false;
    SceneObject& animationHolder = RectTransform::Create(mainMenu, "AnimationHolder", FullRect()).GetSceneObject();
    GirlFigure girl = BuildGirlFigure(animationHolder);
    girl.figure.GetTransform().SetLocalScale({figureScale, figureScale, 1.0f});
    girl.figure.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});

    SceneObject& bar = AddImage(mainMenu, "GroupsBar",
                                {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 0.0f},
                                 .anchoredPosition = {0.0f, 20.0f}, .sizeDelta = {-20.0f, groupBarHeight}},
                                UiSprite(UiSheets::frames, "banner_strip"))
                           .GetSceneObject();
    controller.group1 = &AddGroupContainer(bar, dressUpContainers[0], controller);
    controller.group2 = &AddGroupContainer(bar, dressUpContainers[1], controller);
    controller.group2->SetActive(false);

    AddButton(mainMenu, {.name = "PreviousButton",
                         .sprite = "previous",
                         .anchor = {0.0f, 0.0f},
                         .position = {110.0f, groupBarHeight + 110.0f},
                         .size = {150.0f, 150.0f},
                         .onClick = [&controller] { controller.OpenPreviousGroupContainer(); }});
    AddButton(mainMenu, {.name = "NextButton",
                         .sprite = "next",
                         .anchor = {1.0f, 0.0f},
                         .position = {-110.0f, groupBarHeight + 110.0f},
                         .size = {150.0f, 150.0f},
                         .onClick = [&controller] { controller.OpenNextGroupContainer(); }});

    MenuPanel menu = AddMenuPanel(mainMenu, {.anchor = {0.0f, 1.0f},
                                             .position = {110.0f, -110.0f},
                                             .buttonSize = 150.0f,
                                             .onToggle = [&controller](SceneObject&) { controller.ToggleMenuButtons(); }});
    AddMenuEntry(menu, {.name = "HomeButton", .sprite = "home", .onClick = [&controller] { controller.HomeButtonClick(); }});
    AddMenuEntry(menu, {.name = "ResetButton", .sprite = "restart", .onClick = [&controller] { controller.Reset(); }});
    AddSettingsEntries(menu);
    SceneObject& menuButtons = menu.panel;

    SceneObject& listParent = canvas.AddContent("ItemsListParent");
    SceneObject& list = AddItemList(listParent, controller);

    controller.dressUpHolder = &girl.logic;
    controller.itemsDeffinitions = Resources::LoadText(DressUpTexts::items);
    controller.GetSceneObject().AddComponent<SceneController>().itemConfiguration = controller.itemsDeffinitions;
    controller.categoriesMappings = LoadMappings();
    controller.itemsDeffinitionsName = Resources::FileName(DressUpTexts::items, ResourceKind::Text);
    controller.categoriesMappingsName = Resources::FileName(DressUpTexts::mappings, ResourceKind::Text);
    controller.defaultEmptySprite = girl.skin.defaultEmptySprite;
    controller.menuButtons = &menuButtons;
    controller.itemsListHolder = &list;
    controller.itemTemplate = BuildItemButton;
    controller.noItemSprite = UiSprite(UiSheets::icons, "no_item");
    controller.leaveSceneDialog =
        &AddQuestionPopUp(canvas, {.name = "PopUpLeaveSalon", .titleKey = "dressUp.home.title", .yesScene = std::string(sceneNames::home)});
    controller.goToPreviousSceneDialog = &AddQuestionPopUp(
        canvas, {.name = "PopUpPreviousStep", .titleKey = "dressUp.previous.title", .yesScene = std::string(salonLine::dressUp.previous)});
}

}  // namespace pelmora
