// The menu of every scene that has one: it offers the sound and language switches, and its
// button shows open or closed the same way, whether a tap or the back key closed it.

#include <gtest/gtest.h>

#include <string>

#include "shell/PreloadScript.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

struct MenuCase {
    const char* scene;
    // Whether the back key hides the panel there (the home screen's back key leaves the game).
    bool backKeyCloses;
};

class MenuPanelTest : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override {
        PreloadScript::nextScene.reset();
        harness.Settings().SetInt("showUrl", 1);
        ASSERT_TRUE(harness.LoadScene(GetParam().scene));
        harness.StepFrames(1);
        button = harness.Find("MenuButton");
        ASSERT_NE(button, nullptr);
    }
    bool ShowsOpen() { return !button->FindChild("ClosedIcon")->ActiveSelf() && button->FindChild("OpenIcon")->ActiveSelf(); }
    bool ShowsClosed() { return button->FindChild("ClosedIcon")->ActiveSelf() && !button->FindChild("OpenIcon")->ActiveSelf(); }

    Harness harness;
    SceneObject* button = nullptr;
};

TEST_P(MenuPanelTest, TheMenuOffersTheSwitchesAndItsIconFollowsThePanel) {
    EXPECT_TRUE(ShowsClosed());
    ASSERT_TRUE(harness.Tap(*button));
    harness.StepFrames(1);
    EXPECT_TRUE(ShowsOpen());
    EXPECT_NE(harness.Find("SoundButton"), nullptr);
    EXPECT_NE(harness.Find("LanguageButton"), nullptr);

    ASSERT_TRUE(harness.Tap(*button));
    harness.StepFrames(1);
    EXPECT_TRUE(ShowsClosed());
    EXPECT_EQ(harness.Find("SoundButton"), nullptr);

    if (!GetParam().backKeyCloses) return;
    ASSERT_TRUE(harness.Tap(*button));
    harness.PressBack();
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), GetParam().scene) << "the first press only closes the menu";
    EXPECT_TRUE(ShowsClosed());
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuPanelTest,
                         ::testing::Values(MenuCase{"HomeScreen", false}, MenuCase{"SpaSalon", true},
                                           MenuCase{"FacePaintSalon", true}, MenuCase{"DressUp", true}),
                         [](const ::testing::TestParamInfo<MenuCase>& menu) { return std::string(menu.param.scene); });

}  // namespace
}  // namespace pelmora
