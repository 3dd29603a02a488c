#include "scenes/facepaint/FacePaintSalon.h"

#include "rules/CategoryMappings.h"
#include "kit/ItemController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "salons/facepaint/FacePaintCatalogue.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "salons/facepaint/FacePaintStructure.h"
#include "scenes/common/ItemButton.h"
#include "scenes/common/MenuPanel.h"
#include "scenes/facepaint/FacePaintGirl.h"
#include "scenes/facepaint/FacePaintItemList.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/QuestionPopUp.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "rules/GlobalVariables.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "rules/SceneController.h"
#include "kit/BrushController.h"
#include "kit/ToolController.h"
#include "scenes/common/SharedImages.h"
#include "scenes/facepaint/FacePaintSalonImages.h"
#include "scenes/spa/SpaSalonImages.h"
#include "rules/SalonLine.h"


#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace pelmora {
namespace {

// The brush rests beside the girl's chin, in front of her.
constexpr ScreenBox brushRest{800.0f, 1180.0f, 220.0f, 220.0f};
// 10 - 5 = 5, and a smaller depth is nearer to the camera, so the brush stays in front of the
// girl.
constexpr float brushDepth = girlDepth - 5.0f;
// The side of the square brush picture. The tip's pixel position is measured in the same picture,
// so the two change together with the art.
constexpr float toolPicturePixels = 256.0f;
// The bristle ends in the brush picture (pixels from its top-left corner).
constexpr Vector2 brushTipPixel{54.0f, 54.0f};
constexpr float groupButtonSize = 180.0f;
constexpr float groupStripY = 230.0f;


// The brush tool: "BrushHolder" at its resting place, its child 0 the brush with its collider,
// ToolController and BrushController, and the tip the strokes follow.
SceneObject& BuildBrush(Scene& scene, SceneObject& faceMask) {
    // The holder keeps the resting place while the brush is its child, so the brush can move
    // without the place being lost.
    SceneObject& holder = scene.CreateObject("BrushHolder");
    holder.GetTransform().SetPosition(WorldCentreOf(brushRest, brushDepth));
    SceneObject& brushObject = holder.CreateChild("FaceBrush");
    auto& picture = brushObject.AddComponent<SpriteRenderer>();
    picture.sprite = UiSprite(SpaImages::tools, "mask_brush");
    // 256 pixels over 220 / 192, about 1.15 units, give some 223 pixels per unit. The picture thus
    // fills the rest box, and the collider below has the same size.
    picture.pixelsPerUnit = toolPicturePixels / WorldLengthOf(brushRest.width);
    picture.sortingOrder = 1;
    const float size = WorldLengthOf(brushRest.width);
    brushObject.AddComponent<BoxCollider>().size = {size, size};

    // The tool's messages are named by text, which the compiler does not check, so renaming a
    // handler means changing its string here. The object notified is the brush itself, which also
    // carries the BrushController.
    auto& tool = brushObject.AddComponent<ToolController>();
    tool.sendMessageToChildren = true;
    tool.methodToTriggerOnSelected = "OnSelected";
    tool.methodToTriggerOnSwap = "OnSwap";
    tool.nottifyObjectsOnInteraction = {&brushObject};
    // The brush ends its own stroke and cheers then; no chime on top of it.
    tool.canPlayActionCompletedSound = false;

    SceneObject& tip = brushObject.CreateChild("BrushTip");
    const float pictureToWorld = size / toolPicturePixels;
    // Turns a pixel counted from the picture's top-left corner into an offset from its centre,
    // with y up. For 54, 54 that is (54 - 128) x 0.00448, about -0.33 across and 0.33 up. The
    // small negative z puts the tip just in front of the picture.
    tip.GetTransform().SetLocalPosition({(brushTipPixel.x - toolPicturePixels / 2.0f) * pictureToWorld,
                                         (toolPicturePixels / 2.0f - brushTipPixel.y) * pictureToWorld, -0.1f});
    auto& tipPicture = tip.AddComponent<SpriteRenderer>();
    tipPicture.sprite = UiSprite(SpaImages::pieces, "brush_tip");
    // Makes 64 pixels of the tip's picture cover 56 screen pixels.
    tipPicture.pixelsPerUnit = 64.0f / WorldLengthOf(56.0f);
    tipPicture.sortingOrder = 2;
    tip.SetActive(false);

    auto& brush = brushObject.AddComponent<BrushController>();
    brush.brushTip = &tip;
    brush.targetObject = &faceMask;
    // Starts hidden, with the tip and target already connected; the caller keeps the holder to
    // show it later.
    holder.SetActive(false);
    return holder;
}

// A group button: child 0 its frame, child 1 the icon the salon sets from the group's first item.
void AddGroupButton(SceneObject& page, int group, float x, FacePaintSalonController& salon) {
    SceneObject& button = RectTransform::Create(page, "GroupButton" + std::to_string(group),
                                                CentredRect({groupButtonSize, groupButtonSize}, {x, 0.0f}))
                              .GetSceneObject();
    // The button's own object carries no image here, so the frame stays a raycast target and takes
    // the taps, while the icon over it is switched off as one.
    AddImage(button, "Frame", FullRect(), UiSprite(UiSheets::frames, "group_button"));
    Image& icon = AddImage(button, "Icon", CentredRect({130.0f, 130.0f}), std::nullopt);
    icon.preserveAspect = true;
    icon.trimsClearEdges = true;
    icon.raycastTarget = false;
    // The group number is copied, since the parameter is gone when the tap comes; the salon is
    // held by reference.
    button.AddComponent<Button>().onClick.AddListener([&salon, group] { salon.OpenGroup(group); });
}

// Counts the buttons first and places them second, so the row is centred on those really made. A
// slot is 180 + 10 = 190 wide: with slots counted from 0, three buttons stand at -190, 0 and 190,
// and four run from -285 to 285. Four take 750 of the strip's 800 units; five would need 940.
SceneObject& AddGroupPage(SceneObject& strip, int page, FacePaintSalonController& salon) {
    SceneObject& pageObject = RectTransform::Create(strip, "Group" + std::to_string(page + 1), FullRect()).GetSceneObject();
    const FacePaintPage& groups = facePaintPages[static_cast<std::size_t>(page)];
    // The spare group holds nothing a child could choose, so it gets no button.
    int count = 0;
    // Has to use the same test as the loop below, or the row would be centred for the wrong number
    // of buttons.
    for (int group = groups.firstGroup; groups.Holds(group); ++group) count += KindOf(group) != FacePaintGroupKind::Spare;
    for (int group = groups.firstGroup; groups.Holds(group); ++group) {
        if (KindOf(group) == FacePaintGroupKind::Spare) continue;
        const float slot = static_cast<float>(groups.ButtonOf(group));
        const float x = (slot - static_cast<float>(count - 1) / 2.0f) * (groupButtonSize + 10.0f);
        AddGroupButton(pageObject, group, x, salon);
    }
    // The pages lie over each other in the strip, so the first alone starts visible.
    pageObject.SetActive(page == 0);
    return pageObject;
}

// A list entry whose icon shows a design's motif, not the clear canvas around it.
SceneObject& BuildDesignButton(Scene& scene, SceneObject* parent) {
    SceneObject& button = BuildItemButton(scene, parent);
    // The shared item button is built unchanged and adjusted afterwards; one without an
    // ItemController or an icon is returned as it is.
    const auto* entry = button.GetComponent<ItemController>();
    if (entry && entry->contentIcon) entry->contentIcon->trimsClearEdges = true;
    return button;
}

// The hand that shows how the brush goes from its place onto the face, again and again.
SceneObject& AddTutorialHint(SceneObject& interface) {
    Image& hand = AddImage(interface, "TutorialHolder", CentredRect({200.0f, 240.0f}), UiSprite(UiSheets::icons, "hand_pointer"));
    // The hand passes over the brush and the face, and as a raycast target it would be in the way
    // of the very touch it invites.
    hand.raycastTarget = false;
    SceneObject& holder = hand.GetSceneObject();
    auto& animator = holder.AddComponent<Animator>();
    // Idle has no keys and moves nothing. The moving state takes its name from the controller's
    // constant, so both sides use the same text.
    animator.AddState("Idle", AnimationClip("Idle"));
    // The path starts at the brush's resting place: that box has its centre at pixel 910, 1290,
    // which is 910 - 540 = 370 and 960 - 1290 = -330 from the screen's centre. Moving brushRest
    // means moving this point as well.
    AnimationClip show(FacePaintSalonController::tutorialState, ClipWrap::Loop);
    // Canvas units from the screen centre, y up: from the brush to the cheek and across.
    const Vector3 atBrush{370.0f, -330.0f, 0.0f};
    const Vector3 atCheek{-120.0f, 40.0f, 0.0f};
    const Vector3 acrossFace{160.0f, 60.0f, 0.0f};
    // The hand waits 0.8 seconds on the brush, reaches the cheek at 1.6, crosses the face until
    // 2.4 and is back at 3.0. The first and last keys are equal, so the loop restarts without a
    // jump.
    show.Position("", {{0.0f, atBrush}, {0.8f, atBrush}, {1.6f, atCheek}, {2.4f, acrossFace}, {3.0f, atBrush}});
    animator.AddState(FacePaintSalonController::tutorialState, show);
    holder.SetActive(false);
    return holder;
}

// Over the buttons, so the first thing a child can do during the tutorial is take the brush.
SceneObject& AddTouchBlocker(SceneObject& interface) {
    // Two clear strips carry buttons without listeners, which take the taps meant for the controls
    // beneath. The middle stays open: the brush's rest box ends at pixel 1400, while the bottom
    // strip begins at 1920 - 400 = 1520.
    SceneObject& blocker = RectTransform::Create(interface, "BlockInteraction", FullRect()).GetSceneObject();
    const Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    AddImage(blocker, "TopBlock",
             {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, 260.0f}},
             std::nullopt, clear)
        .GetSceneObject()
        .AddComponent<Button>();
    AddImage(blocker, "BottomBlock",
             {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 0.0f}, .sizeDelta = {0.0f, 400.0f}},
             std::nullopt, clear)
        .GetSceneObject()
        .AddComponent<Button>();
    blocker.SetActive(false);
    return blocker;
}

// Home stands directly on the interface, while restart and the settings entries go into the menu
// panel, which the controller receives as menuButtons.
void AddMenu(SceneObject& interface, FacePaintSalonController& salon) {
    AddButton(interface, {.name = "HomeButton",
                          .sprite = "home",
                          .anchor = {0.0f, 1.0f},
                          .position = {120.0f, -120.0f},
                          .onClick = [&salon] { salon.HomeButtonClick(); }});
    MenuPanel menu = AddMenuPanel(interface, {.onToggle = [&salon](SceneObject&) { salon.ToggleMenuButtons(); }});
    AddMenuEntry(menu, {.name = "RestartButton", .sprite = "restart", .onClick = [&salon] { salon.Restart(); }});
    AddSettingsEntries(menu);
    salon.menuButtons = &menu.panel;
}

void AddPageControls(SceneObject& interface, FacePaintSalonController& salon) {
    SceneObject& strip = AddImage(interface, "GroupsHolder",
                                  {.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .anchoredPosition = {0.0f, groupStripY},
                                   .sizeDelta = {800.0f, 240.0f}},
                                  UiSprite(UiSheets::frames, "banner_strip"))
                             .GetSceneObject();
    // Stops the build when the page table changes size, because the three calls below would
    // otherwise leave a page out or read past the table's end.
    static_assert(facePaintPages.size() == 3, "the salon holds its pages in group1, group2 and group3");
    salon.group1 = &AddGroupPage(strip, 0, salon);
    salon.group2 = &AddGroupPage(strip, 1, salon);
    salon.group3 = &AddGroupPage(strip, 2, salon);
    AddButton(interface, {.name = "PreviousButton",
                          .sprite = "previous",
                          .anchor = {0.0f, 0.0f},
                          .position = {80.0f, groupStripY},
                          .size = {130.0f, 130.0f},
                          .onClick = [&salon] { salon.OpenPreviousGroupContainer(); }});
    AddButton(interface, {.name = "NextButton",
                          .sprite = "next",
                          .anchor = {1.0f, 0.0f},
                          .position = {-80.0f, groupStripY},
                          .size = {130.0f, 130.0f},
                          .onClick = [&salon] { salon.OpenNextGroupContainer(); }});
}

}  // namespace

void BuildFacePaintSalon(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene, {0.99f, 0.9f, 0.95f, 1.0f});
    auto& salon = scene.CreateObject(FacePaintSalonController::objectName).AddComponent<FacePaintSalonController>();

    const int skin = GlobalVariables::Instance ? GlobalVariables::Instance->skin : 0;
    const FacePaintGirl girl = BuildFacePaintGirl(scene, skin);
    salon.faceMaskHolder = &girl.faceMask;
    salon.eyeOpenLeft = &girl.eyeOpenLeft;
    salon.eyeOpenRight = &girl.eyeOpenRight;
    salon.eyeClosedLeft = &girl.eyeClosedLeft;
    salon.eyeClosedRight = &girl.eyeClosedRight;
    salon.leftEarring = &girl.leftEarring;
    salon.rightEarring = &girl.rightEarring;
    salon.necklaceHolder = &girl.necklace;
    salon.hatHolder = &girl.hat;
    salon.brushHolder = &BuildBrush(scene, girl.faceMask);

    SceneCanvas canvas = BuildSceneCanvas(scene);
    SceneObject& interface = canvas.AddContent("InterfaceHolder");
    AddPageControls(interface, salon);
    AddMenu(interface, salon);
    salon.blockInteractionObject = &AddTouchBlocker(interface);
    const FacePaintItemList list = BuildFacePaintItemList(interface, salon);
    salon.itemsListHolder = &list.panel;
    salon.itemTemplate = BuildDesignButton;
    salon.tutorialHolder = &AddTutorialHint(interface);
    salon.leaveSceneDialog = &AddQuestionPopUp(canvas, {.name = "LeaveSceneDialog", .yesScene = std::string(sceneNames::home)});
    salon.goToPreviosSalonDialog = &AddQuestionPopUp(canvas, {.name = "GoToPreviousSalonDialog", .yesScene = std::string(salonLine::facePaint.previous)});

    salon.itemsDeffinitions = Resources::LoadText(FacePaintTexts::items);
    salon.GetSceneObject().AddComponent<SceneController>().itemConfiguration = salon.itemsDeffinitions;
    FacePaintMappings mappings = LoadFacePaintMappings();
    salon.categoriesMappings = std::move(mappings.categoriesMappings);
    salon.texturesToExclude = std::move(mappings.texturesToExclude);
    salon.itemsDeffinitionsName = Resources::FileName(FacePaintTexts::items, ResourceKind::Text);
    salon.categoriesMappingsName = Resources::FileName(FacePaintTexts::mappings, ResourceKind::Text);
    salon.defaultEmptyTexture = Resources::LoadTexture(SpaImages::clear);
    salon.currentFaceMask = salon.defaultEmptyTexture;
    salon.defaultEmptySprite = Resources::LoadSprite(SharedImages::Figure("empty"));
    salon.noItemSprite = UiSprite(UiSheets::icons, "no_item");
    salon.isTutorial = true;
}

}  // namespace pelmora
