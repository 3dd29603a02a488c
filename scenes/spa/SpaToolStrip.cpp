#include "scenes/spa/SpaSalonImages.h"
#include "scenes/spa/SpaToolStrip.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "scenes/spa/ColliderOver.h"
#include "scenes/spa/FaceCanvasLayout.h"
#include "scenes/spa/SpaAnimations.h"
#include "scenes/spa/SpaArtLayout.h"
#include "scenes/spa/SpaFace.h"
#include "kit/BrushController.h"
#include "kit/CanvasParticles.h"
#include "kit/ToolController.h"
#include "salons/spa/AreaDoneWatch.h"
#include "salons/spa/BandageController.h"
#include "salons/spa/CircleRemoverTool.h"
#include "salons/spa/CucumberController.h"
#include "salons/spa/PimpleRemovalTool.h"
#include "salons/spa/ShowerController.h"
#include "salons/spa/SpaStructure.h"
#include "salons/spa/SpongeController.h"
#include "salons/spa/SteamController.h"
#include "salons/spa/TanningCreameControler.h"
#include "kit/ToolBrushes.h"
#include "salons/spa/ToolRowLayout.h"
#include "salons/spa/ToolsContaintersController.h"
#include "salons/spa/TowelController.h"
#include "salons/spa/TweezersController.h"

namespace pelmora {
namespace {

// Shared by the holder, the swap holders and the pages, and its width is also the row width from
// which the tutorial works out where the washing tools stand.
constexpr Vector2 pageSize{800.0f, 360.0f};
// Pages not shown wait this far to the right (entering) or left (left behind): off the screen.
constexpr float pageTravel = 1080.0f;
// The edge of a tool on the canvas. Dividing it by pictureSize turns picture positions into canvas
// units: 220 / 256 is 0.859375.
constexpr float toolSize = 220.0f;
constexpr float pictureSize = 256.0f;
// Tools and what they carry lie in front of the face, so camera rays meet them first and their
// tip rays start in front of every face layer.
constexpr float toolDepth = -50.0f;
// Counted up from the bottom edge of the interface, so it only fits rectangles anchored at y = 0.
// WashingDemonstrations converts it for positions counted from the centre.
constexpr float stripCentreY = 370.0f;
constexpr float referenceHeight = 1920.0f;

// A tool in its page with its collider and ToolController, as the salon's structure declares
// it; the messages go to the tool's own object. Without a sprite the tool only takes presses and
// its children show it.
ToolController& AddTool(const std::vector<SceneObject*>& pages, SpaTool which) {
    // The declaration decides the page, name, picture, index and method names, so a tool's
    // behaviour is changed there and not in the page builders.
    const SpaToolDeclaration& declared = Declaration(which);
    // Needs the page list complete and in page-number order, as the number is used directly as an
    // unchecked index.
    SceneObject& page = *pages[static_cast<std::size_t>(SpaPageNumber(declared.page))];
    std::optional<Sprite> picture =
        declared.sprite.empty() ? std::nullopt : UiSprite(SpaImages::tools, std::string(declared.sprite));
    RectLayout layout;
    // The rectangle turns about the picture's own pivot, and AddTip later measures the tip from
    // that same pivot. Without a picture the layout keeps its default pivot.
    if (picture) layout.pivot = {picture->pivotX, picture->pivotY};
    layout.sizeDelta = {toolSize, toolSize};
    SceneObject& tool = RectTransform::Create(page, std::string(declared.name), layout).GetSceneObject();
    if (picture) tool.AddComponent<Image>().sprite = picture;
    // The layout has already set x and y, so they are read back and only the depth is changed.
    Vector3 position = tool.GetTransform().LocalPosition();
    tool.GetTransform().SetLocalPosition({position.x, position.y, toolDepth});
    AddColliderOver<BoxCollider>(*tool.GetComponent<RectTransform>());
    auto& controller = tool.AddComponent<ToolController>();
    controller.toolIndexInContainer = declared.index;
    controller.sendMessageToChildren = true;
    // Methods are named by text, so the compiler does not notice when one is renamed in a tool
    // component; the declaration has to be changed with it.
    controller.methodToTriggerOnSelected = std::string(declared.onSelected);
    controller.methodToTriggerOnDeselected = std::string(declared.onDeselected);
    controller.methodToTriggerOnSwap = std::string(declared.onSwap);
    // The default is that the working component sits on the tool itself. The bandage and the
    // tanning cream replace this list, because theirs sits on a child.
    controller.nottifyObjectsOnInteraction = {&tool};
    return controller;
}

// The tool's tip as a child at the picture's tip position (the picture's pivot is the tool's origin).
SceneObject& AddTip(SceneObject& tool, const SpaArtLayout& layout, SpaTool which) {
    // Tips are listed by sprite name. A tool whose sprite has no entry gets the middle of the
    // picture, (128, 128), as its tip.
    const auto found = layout.toolTips.find(std::string(Declaration(which).sprite));
    const Vector2 tip = found != layout.toolTips.end() ? found->second : Vector2{pictureSize / 2.0f, pictureSize / 2.0f};
    const auto* rectangle = tool.GetComponent<RectTransform>();
    const Vector2 pivot = rectangle ? rectangle->Pivot() : Vector2{0.5f, 0.5f};
    const float scale = toolSize / pictureSize;
    RectLayout tipLayout;
    // The tip is given in picture pixels with y counted down from the top, so y is flipped before
    // the pivot is taken off. With a centred pivot, a tip at (64, 32) gives x = (64 - 128) *
    // 0.859375 = -55 and y = (224 - 128) * 0.859375 = 82.5.
    tipLayout.anchoredPosition = {(tip.x - pivot.x * pictureSize) * scale, ((pictureSize - tip.y) - pivot.y * pictureSize) * scale};
    tipLayout.sizeDelta = {4.0f, 4.0f};
    return RectTransform::Create(tool, "ToolTip", tipLayout).GetSceneObject();
}

// The emitter goes on the tip object, so it travels with the tool as the tool is dragged. The
// reference returned stays tied to that component.
ParticleSystem& AddParticles(SceneObject& tip, const char* sprite, const ParticleSettings& look) {
    auto& particles = tip.AddComponent<ParticleSystem>();
    // The whole settings block is replaced here, so the sprite has to be set afterwards or the
    // copy would wipe it out.
    particles.settings = look;
    particles.settings.sprite = UiSprite(sprite);
    tip.AddComponent<CanvasParticles>();
    return particles;
}

// Steam drifts up and out of the spout, water falls from the shower head, sparkles burst
// around the tweezers' tips; sizes and speeds in canvas units.
ParticleSettings SteamLook() {
    // Rate times lifetime tells roughly how many puffs are alive at once: 24 * 0.9 is about 22.
    // The positive y in gravity keeps pushing them upwards.
    return {.emissionRate = 24.0f, .speed = 170.0f, .speedVariation = 0.3f, .direction = 125.0f, .spreadAngle = 40.0f,
            .lifetime = 0.9f, .startSize = 60.0f, .endSizeFactor = 2.2f, .gravity = {0.0f, 80.0f}};
}

// Gravity is negative here, the opposite of the steam, so the drops gather speed downwards. About
// 45 * 0.6 = 27 are alive at a time.
ParticleSettings WaterLook() {
    return {.emissionRate = 45.0f, .speed = 420.0f, .speedVariation = 0.2f, .direction = 235.0f, .spreadAngle = 30.0f,
            .lifetime = 0.6f, .startSize = 30.0f, .gravity = {0.0f, -900.0f}};
}

// A spread of 360 degrees covers the full circle, so no direction is given. About 14 * 0.5 = 7
// sparkles are alive at a time.
ParticleSettings SparkleLook() {
    return {.emissionRate = 14.0f, .speed = 140.0f, .spreadAngle = 360.0f, .lifetime = 0.5f, .startSize = 40.0f,
            .endSizeFactor = 0.3f};
}

// The reward for a tool's finished job, judged while the tool is held.
AreaDoneWatch& WatchArea(ToolController& tool, AreaGoal goal, std::vector<SceneObject*> targets, const char* region,
                         const char* pattern = nullptr) {
    auto& watch = tool.GetSceneObject().AddComponent<AreaDoneWatch>();
    watch.goal = goal;
    if (goal == AreaGoal::ChildrenGone) {
        watch.parents = std::move(targets);
    } else {
        watch.surfaces = std::move(targets);
    }
    if (region) watch.region = Resources::LoadTexture(region);
    if (pattern) watch.pattern = Resources::LoadTexture(pattern);
    return watch;
}

// Carries what the page builders share. It borrows the face, layout and interface by reference and
// lives only while BuildSpaToolStrip runs, so nothing built here may keep a pointer to it.
struct StripContext {
    const SpaFace& face;
    const SpaArtLayout& layout;
    std::vector<SceneObject*> pages;
    SceneObject& interface;
};

void BuildWashingPage(StripContext& strip) {
    ToolController& sponge = AddTool(strip.pages, SpaTool::Sponge);
    auto& spongeWork = sponge.GetSceneObject().AddComponent<SpongeController>();
    spongeWork.targetObject = strip.face.soapTarget;
    spongeWork.targetDrawTexture = Resources::LoadTexture(SpaImages::foam);
    WatchArea(sponge, AreaGoal::Pattern, {strip.face.soapTarget}, SpaImages::dirt, SpaImages::foam);

    ToolController& shower = AddTool(strip.pages, SpaTool::Shower);
    auto& showerWork = shower.GetSceneObject().AddComponent<ShowerController>();
    showerWork.targetObject = strip.face.soapTarget;
    showerWork.showertexture = Resources::LoadTexture(SpaImages::rinsed);
    showerWork.waterParticle = &AddParticles(AddTip(shower.GetSceneObject(), strip.layout, SpaTool::Shower), SpaImages::waterDrop, WaterLook());
    WatchArea(shower, AreaGoal::Pattern, {strip.face.soapTarget}, SpaImages::dirt, SpaImages::rinsed);

    ToolController& towel = AddTool(strip.pages, SpaTool::Towel);
    towel.GetSceneObject().AddComponent<TowelController>().targetObject = strip.face.soapTarget;
    WatchArea(towel, AreaGoal::Cleared, {strip.face.soapTarget}, SpaImages::dirt);
}

void BuildPimplePage(StripContext& strip) {
    ToolController& steam = AddTool(strip.pages, SpaTool::Steam);
    auto& steamWork = steam.GetSceneObject().AddComponent<SteamController>();
    steamWork.pimplesTarget = strip.face.dirtTarget;
    steamWork.toolTip = &AddTip(steam.GetSceneObject(), strip.layout, SpaTool::Steam);
    steamWork.steamParticle = &AddParticles(*steamWork.toolTip, SpaImages::steamPuff, SteamLook());

    ToolController& remover = AddTool(strip.pages, SpaTool::PimpleRemover);
    auto& removerWork = remover.GetSceneObject().AddComponent<PimpleRemovalTool>();
    removerWork.targetObject = strip.face.dirtTarget;
    removerWork.toolTip = &AddTip(remover.GetSceneObject(), strip.layout, SpaTool::PimpleRemover);
    WatchArea(remover, AreaGoal::ChildrenGone, {strip.face.dirtTarget}, nullptr);
}

// Makes one slice that can be picked up, separate from the tool in the page. It carries the same
// CucumberController type as the tool but leaves isSpawner alone and points back to the spawner
// instead.
SceneObject& AddSlice(SceneObject& holder, std::string name, float size, CucumberController& spawner) {
    RectLayout layout;
    layout.anchorMin = {0.5f, 0.0f};
    layout.anchorMax = {0.5f, 0.0f};
    // The slice is anchored to the bottom centre just as the strip is, so it starts in the middle
    // of the strip.
    layout.anchoredPosition = {0.0f, stripCentreY};
    layout.sizeDelta = {size, size};
    Image& image = AddImage(holder, std::move(name), layout, UiSprite(SpaImages::pieces, "cucumber_slice"));
    SceneObject& slice = image.GetSceneObject();
    slice.GetTransform().SetLocalPosition({slice.GetTransform().LocalPosition().x, slice.GetTransform().LocalPosition().y, toolDepth});
    AddColliderOver<BoxCollider>(*slice.GetComponent<RectTransform>());
    auto& tool = slice.AddComponent<ToolController>();
    // The slice takes the index of the cucumber tool, so both report the same place in the
    // container.
    tool.toolIndexInContainer = Declaration(SpaTool::Cucumber).index;
    tool.sendMessageToChildren = true;
    tool.methodToTriggerOnSelected = "SpawnCucumber";
    tool.methodToTriggerOnDeselected = "OnDeselection";
    tool.nottifyObjectsOnInteraction = {&slice};
    tool.initialPosition = {layout.anchoredPosition.x, layout.anchoredPosition.y, toolDepth};
    auto& piece = slice.AddComponent<CucumberController>();
    piece.spawner = &spawner;
    // Slices start hidden, and the spawner holds the pointers through which they can be reached.
    slice.SetActive(false);
    return slice;
}

SceneObject& BuildMaskPage(StripContext& strip) {
    ToolController& brush = AddTool(strip.pages, SpaTool::MaskBrush);
    auto& brushWork = brush.GetSceneObject().AddComponent<BrushController>();
    brushWork.targetObject = strip.face.maskLayer;
    brushWork.softEdge = ToolBrushes::skinSoftEdge;
    brushWork.targetDrawTexture = Resources::LoadTexture(SpaImages::clayMask);
    WatchArea(brush, AreaGoal::Pattern, {strip.face.maskLayer}, SpaImages::clayMask, SpaImages::clayMask);
    SceneObject& tip = AddTip(brush.GetSceneObject(), strip.layout, SpaTool::MaskBrush);
    AddImage(tip, "BrushTipPicture", CentredRect({56.0f, 56.0f}), UiSprite(SpaImages::pieces, "brush_tip")).raycastTarget = false;
    tip.SetActive(false);
    brushWork.brushTip = &tip;

    ToolController& cucumber = AddTool(strip.pages, SpaTool::Cucumber);
    auto& spawner = cucumber.GetSceneObject().AddComponent<CucumberController>();
    spawner.isSpawner = true;
    spawner.targetEye1 = strip.face.targetEye1;
    spawner.targetEye2 = strip.face.targetEye2;
    SceneObject& slices = RectTransform::Create(strip.interface, "CucumberSlices", FullRect()).GetSceneObject();
    const float sliceSize = strip.layout.cucumberSize * 900.0f / FaceCanvasLayout::canvasSize;
    spawner.cucumber1 = &AddSlice(slices, "Cucumber1", sliceSize, spawner);
    spawner.cucumber2 = &AddSlice(slices, "Cucumber2", sliceSize, spawner);
    return cucumber.GetSceneObject();
}

void BuildBrowPage(StripContext& strip) {
    ToolController& tweezers = AddTool(strip.pages, SpaTool::Tweezers);
    SceneObject& tweezersObject = tweezers.GetSceneObject();
    auto& tweezersWork = tweezersObject.AddComponent<TweezersController>();
    tweezersWork.targets = {strip.face.browZone1, strip.face.browZone2};
    tweezersWork.toolTip = &AddTip(tweezersObject, strip.layout, SpaTool::Tweezers);
    tweezersWork.particles = &AddParticles(*tweezersWork.toolTip, SpaImages::pluckSparkle, SparkleLook());
    AddTweezersAnimation(tweezersObject);
    tweezersWork.toolAnimator = tweezersObject.GetComponent<Animator>();
    WatchArea(tweezers, AreaGoal::ChildrenGone, {strip.face.fuzzyBrow1, strip.face.fuzzyBrow2}, nullptr);

    // The strip itself is the child that sticks to the patch; the tool around it only takes presses.
    ToolController& bandage = AddTool(strip.pages, SpaTool::Bandage);
    SceneObject& bandageTool = bandage.GetSceneObject();
    const float scale = 900.0f / FaceCanvasLayout::canvasSize;
    const Vector2 stripSize{strip.layout.bandageSize.x * scale, strip.layout.bandageSize.y * scale};
    Image& flat = AddImage(bandageTool, "Bandage", CentredRect(stripSize), UiSprite(SpaImages::pieces, "bandage_flat"));
    flat.raycastTarget = false;
    SceneObject& strap = flat.GetSceneObject();
    Image& folded = AddImage(strap, "BandageFolded", FullRect(), UiSprite(SpaImages::pieces, "bandage_folded"));
    folded.raycastTarget = false;
    folded.GetSceneObject().SetActive(false);
    Image& hairs = AddImage(strap, "TakenHairs", FullRect(),
                            UiSprite(SpaImages::pieces, "bandage_hairs_" + std::to_string(strip.face.skin)));
    hairs.raycastTarget = false;
    hairs.GetSceneObject().SetActive(false);
    auto& bandageWork = strap.AddComponent<BandageController>();
    bandageWork.target = strip.face.bandagePatch;
    bandageWork.bandageFolded = &folded.GetSceneObject();
    bandageWork.takenHairs = &hairs.GetSceneObject();
    AddBandageAnimation(strap);
    bandage.nottifyObjectsOnInteraction = {&strap};
}

void BuildColourPage(StripContext& strip) {
    ToolController& remover = AddTool(strip.pages, SpaTool::DarkCircleRemover);
    auto& removerWork = remover.GetSceneObject().AddComponent<CircleRemoverTool>();
    removerWork.targets = {strip.face.eyeCircle1, strip.face.eyeCircle2};
    removerWork.toolTip = &AddTip(remover.GetSceneObject(), strip.layout, SpaTool::DarkCircleRemover);
    WatchArea(remover, AreaGoal::Cleared, {strip.face.eyeCircle1, strip.face.eyeCircle2}, SpaImages::darkCircle);

    ToolController& cream = AddTool(strip.pages, SpaTool::TanningCream);
    SceneObject& creamTool = cream.GetSceneObject();
    SceneObject& creamPicture = RectTransform::Create(creamTool, "TanningCreame", FullRect()).GetSceneObject();
    AddImage(creamPicture, "Tube", FullRect(), UiSprite(SpaImages::tools, "tanning_cream_tube")).raycastTarget = false;
    AddImage(creamPicture, "Dollop", FullRect(), UiSprite(SpaImages::tools, "tanning_cream_dollop")).raycastTarget = false;
    auto& creamWork = creamPicture.AddComponent<TanningCreameControler>();
    creamWork.targetObject = strip.face.tanningSurface;
    creamWork.mask = Resources::LoadTexture(SpaImages::tanMask);
    creamWork.clearTexture = Resources::LoadTexture(SpaImages::clear);
    creamWork.color = tanningCreamColour;
    // The tan's area runs out to the face's rim, which a child's strokes seldom reach whole.
    WatchArea(cream, AreaGoal::Painted, {strip.face.tanningSurface}, SpaImages::tanMask).share = 0.7f;
    cream.nottifyObjectsOnInteraction = {&creamPicture};

    // The hint on the face: pressing it starts the tan.
    SceneObject& spot = *strip.face.hintSpot;
    Image& hint = AddImage(spot, "TanningHint", CentredRect({160.0f, 160.0f}), UiSprite(SpaImages::pieces, "hint"));
    SceneObject& hintObject = hint.GetSceneObject();
    hintObject.GetTransform().SetLocalPosition({0.0f, 0.0f, toolDepth});
    AddColliderOver<BoxCollider>(*hintObject.GetComponent<RectTransform>());
    auto& hintTool = hintObject.AddComponent<ToolController>();
    hintTool.toolIndexInContainer = Declaration(SpaTool::TanningCream).index;
    hintTool.isDragable = false;
    hintTool.canPlayActionCompletedSound = false;
    hintTool.sendMessageToChildren = true;
    hintTool.methodToTriggerOnSelected = "OnStartedPainting";
    hintTool.nottifyObjectsOnInteraction = {&creamPicture};
    hintObject.SetActive(false);
    creamWork.hintObject = &hintObject;
}

// The pointer's fingertip over each washing tool in its row, shown travelling up to the face.
std::vector<PointerDemonstration> WashingDemonstrations() {
    const std::vector<float> widths(3, toolSize);
    // Uses the same row layout helper with three equal widths, so the pointer starts above the
    // tools without asking the built objects for their positions.
    const std::vector<float> centres = ToolRowLayout::Centres(pageSize.x, widths);
    // Turns the height above the bottom edge into one measured from the centre of a 1920-high
    // canvas: 370 - 960 = -590.
    const float toolY = stripCentreY - referenceHeight / 2.0f;
    // One state for each centre. A fourth width above would read past the end of this array.
    const char* states[] = {"SpongeTutorial", "ShowerTutorial", "TowelTutorial"};
    std::vector<PointerDemonstration> demonstrations;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // Each path starts 40 above its tool's centre, at y = -550, and ends at y = 260. The end
        // points for i = 0, 1 and 2 are x = -120, 0 and 120, so the three gestures do not end on
        // the same place.
        demonstrations.push_back({.state = states[i], .from = {centres[i], toolY + 40.0f}, .to = {-120.0f + 120.0f * static_cast<float>(i), 260.0f}});
    }
    return demonstrations;
}

SceneObject& BuildTutorialPointer(SceneObject& interface, const SpaFace& face) {
    std::optional<Sprite> hand = UiSprite(UiSheets::icons, "hand_pointer");
    RectLayout layout;
    // Takes the pivot from the hand picture, so the positions in the animation refer to that point
    // of the hand and not to the middle of its rectangle.
    if (hand) layout.pivot = {hand->pivotX, hand->pivotY};
    layout.sizeDelta = {200.0f, 240.0f};
    Image& image = AddImage(interface, "TutorialPointer", layout, hand);
    // The pointer passes over the tools it points at, so it must not catch the presses meant for
    // them.
    image.raycastTarget = false;
    SceneObject& pointer = image.GetSceneObject();
    AddTutorialPointerAnimation(pointer, WashingDemonstrations(), face.hintSpotOnCanvas);
    pointer.SetActive(false);
    return pointer;
}

}  // namespace

SpaToolStrip BuildSpaToolStrip(SceneObject& interface, const SpaFace& face, const SpaArtLayout& layout,
                               SceneObject& leaveSceneDialog) {
    SpaToolStrip result;
    // The anchors span the full width, so the -40 makes the strip 40 narrower than the interface,
    // 20 on each side. It takes no pointer hits of its own.
    AddImage(interface, "StripBackground",
             {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .anchoredPosition = {0.0f, stripCentreY}, .sizeDelta = {-40.0f, 420.0f}},
             UiSprite(UiSheets::frames, "banner_strip"))
        .raycastTarget = false;
    SceneObject& holder = RectTransform::Create(interface, "ContainerHolder",
                                                {.anchorMin = {0.5f, 0.0f},
                                                 .anchorMax = {0.5f, 0.0f},
                                                 .anchoredPosition = {0.0f, stripCentreY},
                                                 .sizeDelta = pageSize})
                              .GetSceneObject();
    auto& holders = holder.AddComponent<ToolsContaintersController>();
    result.holders = &holders;
    holders.swapHolder1 = &RectTransform::Create(holder, "SwapHolder1", {.sizeDelta = pageSize}).GetSceneObject();
    holders.swapHolder2 =
        &RectTransform::Create(holder, "SwapHolder2", {.anchoredPosition = {pageTravel, 0.0f}, .sizeDelta = pageSize}).GetSceneObject();
    StripContext strip{.face = face, .layout = layout, .pages = {}, .interface = interface};
    for (const SpaPageDeclaration& declared : spaPages) {
        const int index = SpaPageNumber(declared.page);
        // Page 0 is in view from the start, while pages 1 to 4 wait 1080 to the right, where the
        // second swap holder also stands.
        const float x = index == 0 ? 0.0f : pageTravel;
        SceneObject& page = RectTransform::Create(holder, "Container" + std::to_string(index),
                                                  {.anchoredPosition = {x, 0.0f}, .sizeDelta = pageSize})
                                .GetSceneObject();
        // The position in this list must equal the page number, because AddTool indexes by it. The
        // entries of spaPages therefore have to stay in number order.
        strip.pages.push_back(&page);
    }
    // The pages are still empty here, but the list holds pointers, so tools added below turn up
    // under the same pages. It is copied because the page builders still read strip.pages.
    holders.containers = strip.pages;
    AddSwapAnimation(holder, pageTravel);

    BuildWashingPage(strip);
    BuildPimplePage(strip);
    result.cucumberTool = &BuildMaskPage(strip);
    BuildBrowPage(strip);
    BuildColourPage(strip);

    // The callback refers to the component on ContainerHolder, so that object has to live as long
    // as both page buttons do.
    result.buttonPrevious = &AddButton(interface, {.name = "ButtonPrevious",
                                                   .sprite = "previous",
                                                   .anchor = {0.0f, 0.0f},
                                                   .position = {80.0f, stripCentreY},
                                                   .size = {130.0f, 130.0f},
                                                   .onClick = [&holders] { holders.SwapPreviousHolder(); }});
    // The strip opens on page 0, which has no page before it, so this button starts hidden while
    // the next button shows.
    result.buttonPrevious->SetActive(false);
    result.buttonNext = &AddButton(interface, {.name = "ButtonNext",
                                               .sprite = "next",
                                               .anchor = {1.0f, 0.0f},
                                               .position = {-80.0f, stripCentreY},
                                               .size = {130.0f, 130.0f},
                                               .onClick = [&holders] { holders.SwapNextHolder(); }});
    holders.buttonSwapPrevious = result.buttonPrevious;
    holders.buttonSwapNext = result.buttonNext;
    holders.leaveSceneDialog = &leaveSceneDialog;
    result.tutorialPointer = &BuildTutorialPointer(interface, face);
    return result;
}

}  // namespace pelmora
