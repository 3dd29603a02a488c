// The back key as a player presses it: pop-ups first, then one step back along the scene line.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "salons/dressup/DressUpSalonConroller.h"
#include "engine/core/Scene.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "engine/input/Input.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/PopUp.h"
#include "scenes/common/SceneCanvas.h"
#include "kit/Menu.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "salons/spa/SpaSalonController.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Each test loads a scene by name into its own harness, opens something on it, presses back and
// reads the scene name or the panels' state. The lookups throw when an object is missing, which
// gtest reports as a failure of that test alone.
class BackKeyTest : public ::testing::Test {
protected:
    // The next scene is static and outlives a test, so a name left by an earlier one could
    // otherwise pass for this test's result.
    void SetUp() override { PreloadScript::nextScene.reset(); }

    const std::string& SceneName() { return harness.GetEngine().ActiveSceneName(); }

    // Searches the scene that is active at the call, so call it again after a scene change instead
    // of keeping the reference.
    MenuManager& Menus() {
        SceneObject* canvas = harness.GetEngine().ActiveScene().Find("Canvas");
        MenuManager* manager = canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
        if (manager == nullptr) throw std::runtime_error("no MenuManager on Canvas in " + SceneName());
        return *manager;
    }

    DressUpSalonConroller& DressUp() {
        SceneObject* holder = harness.Find("DressUpSalonController");
        auto* salon = holder != nullptr ? holder->GetComponent<DressUpSalonConroller>() : nullptr;
        if (salon == nullptr) throw std::runtime_error("no DressUpSalonConroller in " + SceneName());
        return *salon;
    }

    // Presses back, then lets the loading scene's wait pass; the scene reached.
    std::string SceneAfterBack() {
        harness.PressBack();
        // Any other name means the press was spent inside the scene or did nothing. It is returned
        // without stepping further time, so a closing pop-up is still closing afterwards.
        if (SceneName() != PreloadScript::loadingSceneName) return SceneName();
        harness.StepSeconds(PreloadScript::loadDelaySeconds);
        return SceneName();
    }

    Harness harness;
};

// A scene of no row of the table, with two pop-ups of its own besides the message pop-up.
void BuildTwoPopUpScene(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    const SceneCanvas canvas = BuildSceneCanvas(scene);
    AddPopUp(canvas, {.name = "PopUpFirst", .title = "First"});
    AddPopUp(canvas, {.name = "PopUpSecond", .title = "Second"});
}

TEST_F(BackKeyTest, OnePressClosesEveryOpenPopUpAndLeavesTheSceneAlone) {
    // The name must be registered before LoadScene can find it.
    ASSERT_TRUE(harness.Registry().Register("TwoPopUps", BuildTwoPopUpScene));
    ASSERT_TRUE(harness.LoadScene("TwoPopUps"));
    harness.StepFrames(1);
    MenuManager& menus = Menus();
    SceneObject& first = *menus.GetSceneObject().Find("PopUps/PopUpFirst");
    SceneObject& second = *menus.GetSceneObject().Find("PopUps/PopUpSecond");
    // This one is never opened, so it shows whether the key toggles pop-ups or only closes them.
    SceneObject& message = *menus.GetSceneObject().Find("PopUps/PopUpMessage");
    menus.ShowPopUpMenu(first);
    menus.ShowPopUpMenu(second);

    harness.PressBack();
    // The menus must read closed right after the press. The objects are expected to be inactive
    // only once popUpCloseSeconds have passed.
    EXPECT_FALSE(first.GetComponent<Menu>()->IsOpen());
    EXPECT_FALSE(second.GetComponent<Menu>()->IsOpen());
    harness.StepSeconds(MenuManager::popUpCloseSeconds);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_FALSE(message.ActiveSelf()) << "a closed pop-up is not opened by the back key";
    EXPECT_EQ(SceneName(), "TwoPopUps");
    // Nothing left open, and the scene has no row: the key does nothing at all.
    EXPECT_EQ(SceneAfterBack(), "TwoPopUps");
}

TEST_F(BackKeyTest, APopUpThatIsClosingReadsClosedSoTheNextPressActsOnTheScene) {
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(1);
    Menus().ShowPopUpMessage("Title", "Text");
    harness.PressBack();
    EXPECT_EQ(SceneName(), "SelectMenu");
    // Still fading out when the second press comes.
    EXPECT_EQ(SceneAfterBack(), "HomeScreen");
}

TEST_F(BackKeyTest, TheHomeScreenQuitsOnlyWhenItMayExit) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    Menus().canExit = false;
    harness.PressBack();
    EXPECT_FALSE(harness.GetEngine().IsQuitRequested());
    EXPECT_EQ(SceneName(), "HomeScreen");

    Menus().canExit = true;
    // A frame with exiting allowed but no key event: the press made while it was forbidden must
    // not be remembered and quit now.
    harness.StepFrames(1);
    EXPECT_FALSE(harness.GetEngine().IsQuitRequested()) << "only a release of the key acts";
    harness.PressBack();
    EXPECT_TRUE(harness.GetEngine().IsQuitRequested());
}

TEST_F(BackKeyTest, HoldingTheKeyActsOnceOnRelease) {
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(1);
    // Down and up are injected apart, unlike PressBack, to put a whole second of holding between
    // them.
    Input::InjectKeyDown(Input::backKey);
    harness.StepSeconds(1.0);
    EXPECT_EQ(SceneName(), "SelectMenu");
    Input::InjectKeyUp(Input::backKey);
    harness.StepFrames(1);
    EXPECT_EQ(SceneName(), PreloadScript::loadingSceneName);
    EXPECT_EQ(PreloadScript::nextScene, "HomeScreen");
}

TEST_F(BackKeyTest, TheFinalScreenGoesHomeThroughTheLoadingScene) {
    ASSERT_TRUE(harness.LoadScene("FinalScreen"));
    harness.StepFrames(2);
    harness.PressBack();
    EXPECT_EQ(SceneName(), PreloadScript::loadingSceneName);
    // This helper presses back once more while the loading scene is up. That press must neither
    // cancel the way home nor redirect it.
    EXPECT_EQ(SceneAfterBack(), "HomeScreen");
}

TEST_F(BackKeyTest, TheSpaHidesItsMenuPanelFirstThenGoesBackToTheSelection) {
    // Set before the load, so that the salon finds its tutorial already done when it starts.
    harness.Settings().SetInt(SpaSalonController::tutorialDoneKey, 1);
    ASSERT_TRUE(harness.LoadScene("SpaSalon"));
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap("Canvas/InterfaceHolder/MenuHolder/MenuButton"));
    SceneObject* panel = SpaSalonController::OnMainCamera()->menuButtons;
    ASSERT_TRUE(panel->IsActiveInHierarchy());

    // The first press hides the panel and must leave the scene as it is; only the second one
    // reaches the scene line.
    EXPECT_EQ(SceneAfterBack(), "SpaSalon");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(SceneAfterBack(), "SelectMenu");
}

// Both item salons: the list, then the menu panel, then one scene back; one step a press.
struct ItemSalonRow {
    const char* scene;
    const char* menuButton;
    const char* groupButton;
    const char* previousScene;
};

// BackKeyTest already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class ItemSalonBackKeyTest : public BackKeyTest, public ::testing::WithParamInterface<ItemSalonRow> {
protected:
    // Controller needs the pointers itemsListHolder and menuButtons, and nothing more. The
    // function must stay void because the ASSERT macros return from it, and such a return ends
    // only this helper, not the calling test.
    template <class Controller>
    void CheckThreePresses(const char* controllerObject) {
        const ItemSalonRow& row = GetParam();
        ASSERT_TRUE(harness.LoadScene(row.scene));
        harness.StepFrames(2);
        SceneObject* holder = harness.Find(controllerObject);
        auto* salon = holder != nullptr ? holder->GetComponent<Controller>() : nullptr;
        ASSERT_NE(salon, nullptr);
        ASSERT_TRUE(harness.Tap(row.menuButton));
        ASSERT_TRUE(harness.Tap(row.groupButton));
        harness.StepSeconds(1.0);
        // List and panel must both be open before the first press, otherwise the order in which
        // they close would prove nothing.
        ASSERT_TRUE(salon->itemsListHolder->IsActiveInHierarchy());
        ASSERT_TRUE(salon->menuButtons->IsActiveInHierarchy());

        harness.PressBack();
        EXPECT_FALSE(salon->itemsListHolder->IsActiveInHierarchy());
        EXPECT_TRUE(salon->menuButtons->ActiveSelf());
        harness.PressBack();
        EXPECT_FALSE(salon->menuButtons->ActiveSelf());
        EXPECT_EQ(SceneName(), row.scene);
        harness.PressBack();
        EXPECT_EQ(SceneName(), PreloadScript::loadingSceneName);
        // The target is read from the static name, without waiting for the previous scene to load.
        EXPECT_EQ(PreloadScript::nextScene, row.previousScene);
    }
};

TEST_P(ItemSalonBackKeyTest, ClosesTheListThenTheMenuThenGoesBack) {
    // Made a std::string because comparing two char pointers would compare addresses. The
    // controller is a template argument, so the row's scene name has to choose it here.
    if (std::string(GetParam().scene) == "DressUp") {
        CheckThreePresses<DressUpSalonConroller>("DressUpSalonController");
    } else {
        CheckThreePresses<FacePaintSalonController>(FacePaintSalonController::objectName);
    }
}

// The previous scenes form a line: DressUp goes back to FacePaintSalon, and that one to SpaSalon.
// Scene names double as test names, so they must be unique and hold only characters gtest accepts
// there.
INSTANTIATE_TEST_SUITE_P(
    BothItemSalons, ItemSalonBackKeyTest,
    ::testing::Values(ItemSalonRow{"DressUp", "Canvas/MainMenu/MenuButton", "Canvas/MainMenu/GroupsBar/Group1/GroupButton0",
                                   "FacePaintSalon"},
                      ItemSalonRow{"FacePaintSalon", "Canvas/InterfaceHolder/MenuButton",
                                   "Canvas/InterfaceHolder/GroupsHolder/Group1/GroupButton0", "SpaSalon"}),
    [](const ::testing::TestParamInfo<ItemSalonRow>& row) { return std::string(row.param.scene); });

TEST_F(BackKeyTest, TheDressUpsOwnPopUpClosesBeforeAnythingElse) {
    ASSERT_TRUE(harness.LoadScene("DressUp"));
    harness.StepFrames(2);
    // This button raises the question first and does not leave the scene by itself.
    ASSERT_TRUE(harness.Tap("Canvas/MainMenu/PreviousButton"));
    SceneObject* question = DressUp().goToPreviousSceneDialog;
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->GetComponent<Menu>()->IsOpen());
    harness.PressBack();
    // Checked with no time stepped after the press, so it is the closing state that counts and not
    // the end of a fade.
    EXPECT_FALSE(question->GetComponent<Menu>()->IsOpen());
    EXPECT_EQ(SceneName(), "DressUp");
}

}  // namespace
}  // namespace pelmora
