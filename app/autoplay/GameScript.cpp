#include "app/autoplay/GameScript.h"

#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/AutoplaySteps.h"
#include "engine/core/Engine.h"
#include "engine/core/Portability.h"
#include "engine/core/SceneObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "kit/DressUpStructure.h"
#include "rules/PictureWriter.h"
#include "salons/facepaint/FacePaintStructure.h"
#include "salons/spa/SpaStructure.h"
#include "rules/SalonLine.h"

namespace pelmora {
namespace {

// The loading scene's wait and a little more for the scene it loads.
constexpr double throughLoadingSeconds = 6.0;

// How long a child waits for a video after tapping a locked item before choosing another.
constexpr double noVideoSeconds = 2.0;

constexpr const char* face = "FaceCanvas/Face/FaceHolder/SoapTarget";
constexpr const char* nextPage = "Canvas/InterfaceHolder/ButtonNext";

// Back and forth over the face from the forehead to the chin, as a child scrubs.
std::vector<AutoplayAim> Scrub(const std::string& path) {
    std::vector<AutoplayAim> aims;
    for (const float height : {0.75f, 0.6f, 0.45f, 0.3f}) {
        aims.push_back({path, {0.25f, height}});
        aims.push_back({path, {0.75f, height}});
    }
    return aims;
}

// The tool's tip when it has one, else the tool itself, goes where the child aims.
std::string TipOf(const std::string& tool, bool hasTip) { return hasTip ? tool + "/ToolTip" : tool; }

AutoplayStep ToolOver(const std::string& tool, bool hasTip, std::vector<AutoplayAim> aims, int holdFrames = 2) {
    return AutoplaySteps::Stroke({.tool = tool, .follower = TipOf(tool, hasTip), .aims = std::move(aims), .holdFrames = holdFrames});
}

// A thing the finger carries itself (a cucumber slice, the bandage, the cream) laid on the aim.
AutoplayStep CarryOnto(const std::string& tool, std::vector<AutoplayAim> aims) {
    return AutoplaySteps::Stroke({.tool = tool, .follower = "", .aims = std::move(aims), .holdFrames = 3});
}

std::function<bool(Engine&)> NoneShownBelow(std::string name) {
    return [name](Engine& engine) {
        const SceneObject* parent = engine.Find(name);
        if (parent == nullptr) return false;
        for (const SceneObject* child : parent->Children()) {
            if (child->ActiveSelf()) return false;
        }
        return true;
    };
}

std::function<bool(Engine&)> Hidden(std::string path) {
    return [path](Engine& engine) {
        const SceneObject* found = AutoplaySteps::Find(engine, path);
        return found == nullptr;
    };
}

constexpr const char* messageTextPath = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

// The string table's text for the key, in the language the game speaks when the check runs.
std::function<bool(Engine&)> ShowsText(std::string path, std::string key) {
    return [path, key](Engine& engine) {
        const SceneObject* found = AutoplaySteps::Find(engine, path);
        const Text* label = found != nullptr ? found->GetComponent<Text>() : nullptr;
        return label != nullptr && label->text == StringTable::Get(key);
    };
}

std::function<bool(Engine&)> InScene(std::string name) {
    return [name](Engine& engine) { return engine.ActiveSceneName() == name; };
}

}  // namespace

std::vector<AutoplayStep> GameScript::WholeGame() {
    std::vector<AutoplayStep> steps;
    AddStartToSpa(steps);
    AddSpa(steps);
    AddFacePaint(steps);
    AddDressUp(steps, true);
    AddFinalScreen(steps);
    return steps;
}

void GameScript::AddStartToSpa(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    steps.push_back(Do::WaitForScene(std::string(sceneNames::home), 10.0));
    // A fresh data folder: the agreement panel is up until accepted.
    steps.push_back(Do::Tap("Canvas/ShowUrl/urlBg/Body/TouchSure"));
    steps.push_back(Do::WaitUntilHidden("Canvas/ShowUrl/urlBg"));
    AddHomeToSpa(steps);
}

void GameScript::AddHomeToSpa(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    // After the agreement the ads start: a splash ad takes the screen for a few seconds.
    steps.push_back(Do::TapUntil("Canvas/HomeHolder/PlayButton", "the loading scene", InScene("PreloadScene")));
    steps.push_back(Do::WaitForScene(std::string(sceneNames::select), throughLoadingSeconds));
    steps.push_back(Do::Tap("Canvas/SelectHolder/SalonSelection/SalonButton0"));
    steps.push_back(Do::Tap("Canvas/SelectHolder/SkinSelectPanel/GirlButton0"));
    steps.push_back(Do::WaitForScene(std::string(sceneNames::spa), throughLoadingSeconds + 1.0));
}

void GameScript::AddSalonLoop(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    // From the final screen with no pop-up open, back goes home.
    steps.push_back(Do::PressBack());
    steps.push_back(Do::WaitForScene(std::string(sceneNames::home), throughLoadingSeconds));
    AddHomeToSpa(steps);
    AddSpa(steps);
    AddFacePaint(steps);
    AddDressUp(steps, false);
    steps.push_back(Do::Tap("Canvas/MenuHolder/BackgroundButton"));
    steps.push_back(Do::Tap("Canvas/MenuHolder/CameraButton"));
    steps.push_back(Do::Tap("Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/CancelButton"));
    steps.push_back(Do::WaitUntilHidden("Canvas/PopUps/PopUpDialogSavePicture"));
}

namespace {

// How a child uses each spa tool; the walk over pages and tools comes from the salon's structure.
void AddSpaTool(std::vector<AutoplayStep>& steps, SpaTool tool) {
    using Do = AutoplaySteps;
    const SpaToolDeclaration& declared = Declaration(tool);
    const std::string name(declared.name);
    switch (tool) {
        case SpaTool::Sponge:
        case SpaTool::Shower:
        case SpaTool::Towel:
        case SpaTool::MaskBrush:
            steps.push_back(ToolOver(name, declared.hasTip, Scrub(face)));
            break;
        case SpaTool::Steam:
            steps.push_back(ToolOver(name, declared.hasTip, {{"DirtTarget/*"}}, 4));
            break;
        case SpaTool::PimpleRemover:
            steps.push_back(ToolOver(name, declared.hasTip, {{"DirtTarget/*"}}, 3));
            steps.push_back(Do::WaitUntil("every pimple popped", NoneShownBelow("DirtTarget")));
            break;
        case SpaTool::Cucumber:
            steps.push_back(CarryOnto(name, {{"TargetEye1"}}));
            steps.push_back(CarryOnto(name, {{"TargetEye2"}}));
            steps.push_back(Do::Wait(1.0));
            break;
        case SpaTool::Tweezers:
            steps.push_back(ToolOver(name, declared.hasTip, {{"FuzzyBrow1/*"}, {"FuzzyBrow2/*"}}, 3));
            break;
        case SpaTool::Bandage:
            steps.push_back(CarryOnto(name, {{"BandagePatch"}}));
            // Stuck on: a second press pulls it off.
            steps.push_back(Do::TapPivot(name));
            break;
        case SpaTool::DarkCircleRemover:
            steps.push_back(ToolOver(name, declared.hasTip, {{"EyeCircle1", {0.3f, 0.5f}}, {"EyeCircle1", {0.7f, 0.5f}},
                                                             {"EyeCircle2", {0.3f, 0.5f}}, {"EyeCircle2", {0.7f, 0.5f}}}));
            break;
        case SpaTool::TanningCream:
            steps.push_back(Do::TapPivot(name));
            steps.push_back(CarryOnto("TanningHint", Scrub("TanningSurface")));
            steps.push_back(Do::Wait(0.5));
            break;
    }
}

}  // namespace

void GameScript::AddSpa(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    // Page by page, each page's tools in row order: the first visit's tutorial asks for
    // exactly the washing page's order. The last page's next control goes on to the face paint.
    for (const SpaPageDeclaration& page : spaPages) {
        for (const SpaToolDeclaration& tool : spaTools) {
            if (tool.page == page.page) AddSpaTool(steps, tool.tool);
        }
        steps.push_back(Do::Tap(nextPage));
    }
    steps.push_back(Do::WaitForScene(std::string(sceneNames::facePaint), throughLoadingSeconds));
}

void GameScript::AddFacePaint(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    const std::string interface = "Canvas/InterfaceHolder/";
    const std::string list = interface + "ItemsListRoot/ItemsListHolder";
    // Entry 0 takes the item off; entry N + 1 is the group's item N.
    const auto entry = [list](int item) { return list + "/ScrollView/Content/#" + std::to_string(item + 1); };
    const auto group = [interface](int number) {
        return interface + "GroupsHolder/Group" + std::to_string(FacePaintPageHolding(number) + 1) + "/GroupButton" +
               std::to_string(number);
    };
    constexpr int butterflies = 0;
    steps.push_back(Do::Tap(group(butterflies)));
    steps.push_back(Do::Tap(entry(0)));
    steps.push_back(Do::WaitUntilHidden(list));
    // The butterfly painted with the brush on the cheek and across the forehead.
    steps.push_back(AutoplaySteps::Stroke({.tool = "BrushHolder/FaceBrush",
                                           .follower = "BrushHolder/FaceBrush/BrushTip",
                                           .aims = {{"Girl/FaceMask", {0.45f, 0.55f}}, {"Girl/FaceMask", {0.6f, 0.6f}}},
                                           .holdFrames = 4}));
    steps.push_back(Do::Tap(interface + "NextButton"));
    steps.push_back(Do::Tap(interface + "NextButton"));
    // Earrings, then a necklace.
    steps.push_back(Do::Tap(group(earringGroup)));
    steps.push_back(Do::Tap(entry(3)));
    steps.push_back(Do::WaitUntilHidden(list));
    steps.push_back(Do::Tap(group(necklaceGroup)));
    steps.push_back(Do::Tap(entry(1)));
    steps.push_back(Do::WaitUntilHidden(list));
    // The next control after the last page keeps the painted face and goes on to the dress-up.
    steps.push_back(Do::Tap(interface + "NextButton"));
    steps.push_back(Do::WaitForScene(std::string(sceneNames::dressUp), throughLoadingSeconds));
}

void GameScript::AddDressUp(std::vector<AutoplayStep>& steps, bool unlocksHatByVideo) {
    using Do = AutoplaySteps;
    const std::string list = "Canvas/ItemsListParent/ItemsList";
    const std::string items = list + "/Viewport/Content/";
    // Every group in container order; the dress comes after corset and skirt and takes their place.
    const int hatsGroup = GroupNumber(DressUpGroup::Hats);
    // Button 0 takes the item off; button 2 (the second item) is free in every group and
    // button 3 (the third) locked until a video is watched.
    const std::string freeItem = items + "#2";
    const std::string lockedItem = items + "#3";
    for (const DressUpContainer& container : dressUpContainers) {
        if (&container != &dressUpContainers.front()) steps.push_back(Do::Tap("Canvas/MainMenu/NextButton"));
        for (int group = GroupNumber(container.firstGroup); container.Holds(group); ++group) {
            steps.push_back(Do::Tap("Canvas/MainMenu/GroupsBar/" + std::string(container.name) + "/GroupButton" +
                                    std::to_string(group)));
            if (group == hatsGroup && unlocksHatByVideo) {
                const std::function<bool(Engine&)> unlocked = Hidden(lockedItem + "/Lock");
                steps.push_back(Do::Tap(lockedItem));
                // On a day without ads no video comes and the hat stays locked: the child takes another.
                steps.push_back(Do::OnCue(
                    "a video for the locked hat", [unlocked](Engine& engine) { return Do::IsAdCardShown(engine) || unlocked(engine); },
                    noVideoSeconds, {Do::WatchAd("the hat is unlocked", unlocked), Do::Tap(lockedItem)}, {Do::Tap(freeItem)}));
            } else {
                steps.push_back(Do::Tap(freeItem));
            }
            steps.push_back(Do::WaitUntilHidden(list));
        }
    }
    // The next control on the second container goes on to the final screen.
    steps.push_back(Do::Tap("Canvas/MainMenu/NextButton"));
    steps.push_back(Do::WaitForScene(std::string(sceneNames::finalScreen), throughLoadingSeconds));
}

void GameScript::AddFinalScreen(std::vector<AutoplayStep>& steps) {
    using Do = AutoplaySteps;
    steps.push_back(Do::Tap("Canvas/MenuHolder/BackgroundButton"));
    steps.push_back(Do::Tap("Canvas/MenuHolder/CameraButton"));
    steps.push_back(Do::Tap("Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/SaveButton"));
    steps.push_back(Do::WaitUntil("the picture saved", [](Engine& engine) {
        // The save is written on another thread in wall time, which the simulated clock of a
        // headless run outruns: the step lets it finish rather than count it late. A browser's
        // clock is the wall's, and its main loop asks again next frame instead.
        if constexpr (portable::mainLoopMayBlock) {
            PictureWriter::Shared().WaitUntilIdle();
        } else if (!PictureWriter::Shared().IsIdle()) {
            return false;
        }
        return !AutoplayDriver::PicturesIn(engine.DataFolder()).empty();
    }));
    // The outcome pop-up, as the child reads it.
    steps.push_back(Do::WaitUntil("\"PICTURE SAVED\" shown", ShowsText(messageTextPath, "final.picture.saved")));
    // Read, and put away with the back key.
    steps.push_back(Do::Wait(1.0));
    steps.push_back(Do::PressBack());
    steps.push_back(Do::WaitUntilHidden("Canvas/PopUps/PopUpMessage"));
}

}  // namespace pelmora
