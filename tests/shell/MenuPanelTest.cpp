// The menu of every scene that has one: it offers the sound and language switches, and its
// button shows open or closed the same way, whether a tap or the back key closed it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/PreloadScript.h"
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

// Opened on the home screen, the menu leaves the logo and every other control free, in the
// scene's own shape and letterboxed into other windows.
TEST(HomeMenuLayoutTest, TheOpenMenuCoversNeitherTheLogoNorAnotherControl) {
    for (const PixelSize output : {PixelSize{1080, 1920}, PixelSize{960, 540}, PixelSize{800, 800}}) {
        SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
        Harness harness({.outputSize = output});
        harness.Settings().SetInt("showUrl", 1);
        ASSERT_TRUE(harness.LoadScene("HomeScreen"));
        harness.StepFrames(1);
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        const std::vector<const char*> opened = {"MenuButton", "SoundButton", "LanguageButton", "CaptionsButton"};
        const std::vector<const char*> others = {"Title", "GirlPortrait", "PlayButton", "PrivacyButton"};
        std::vector<Rect> openedRects;
        for (const char* name : opened) {
            SceneObject* object = harness.Find(name);
            ASSERT_NE(object, nullptr) << name;
            const std::optional<Rect> rect = harness.ScreenRectOf(*object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(Rect(0, 0, output.width, output.height).Contains(rect->Min()) &&
                        Rect(0, 0, output.width, output.height).Contains(rect->Max())) << name << " leaves the window";
            for (std::size_t before = 0; before < openedRects.size(); ++before) {
                EXPECT_FALSE(rect->Overlaps(openedRects[before])) << name << " covers " << opened[before];
            }
            for (const char* other : others) {
                SceneObject* control = harness.Find(other);
                ASSERT_NE(control, nullptr) << other;
                EXPECT_FALSE(rect->Overlaps(*harness.ScreenRectOf(*control))) << name << " covers " << other;
            }
            openedRects.push_back(*rect);
        }
    }
}

// The switches are pictures a child reads, with the words under them for parents: the globe
// carries the flag of the language spoken, the speech strip is struck through while captions
// are off, and a tap changes the picture, the words and the logo at once.
TEST(HomeMenuLayoutTest, TheSwitchesShowTheLanguageAndTheCaptionsAsPicturesThatFollowATap) {
    Harness harness;
    harness.Settings().SetInt("showUrl", 1);
    Languages::SetPreferredLocalesSource([] { return std::vector<std::string>{"en_GB"}; });
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("MenuButton"));
    harness.StepFrames(1);
    // An object by its name, then a path below it.
    const auto find = [&harness](std::string_view path) -> const SceneObject* {
        const std::size_t slash = path.find('/');
        const SceneObject* top = harness.Find(path.substr(0, slash));
        return top && slash != std::string_view::npos ? top->Find(path.substr(slash + 1)) : top;
    };
    const auto shows = [&find](const char* path) {
        const SceneObject* object = find(path);
        const Image* image = object ? object->GetComponent<Image>() : nullptr;
        return image && image->sprite ? image->sprite->texture->name + ":" + image->sprite->name : std::string("(none)");
    };
    const auto says = [&find](const char* path) {
        const SceneObject* object = find(path);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string("(none)");
    };
    EXPECT_EQ(shows("LanguageButton/Globe"), "UI/icons:globe");
    EXPECT_EQ(shows("LanguageButton/Globe/Flag"), "UI/icons:flag_en");
    EXPECT_EQ(says("LanguageButton/Label"), "English");
    EXPECT_EQ(shows("CaptionsButton/SpeechStrip"), "UI/icons:captions_off");
    EXPECT_EQ(shows("Title"), "UI/logo:logo");

    ASSERT_TRUE(harness.Tap("LanguageButton"));
    ASSERT_TRUE(harness.Tap("CaptionsButton"));
    harness.StepFrames(2);
    EXPECT_EQ(shows("LanguageButton/Globe/Flag"), "UI/icons:flag_zh");
    EXPECT_EQ(says("LanguageButton/Label"), "中文");
    EXPECT_EQ(shows("CaptionsButton/SpeechStrip"), "UI/icons:captions_on");
    EXPECT_EQ(says("CaptionsButton/Label"), "字幕：开");
    EXPECT_EQ(shows("Title"), "UI/logo_zh:logo_zh");
    Languages::SetPreferredLocalesSource({});
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuPanelTest,
                         ::testing::Values(MenuCase{"HomeScreen", false}, MenuCase{"SpaSalon", true},
                                           MenuCase{"FacePaintSalon", true}, MenuCase{"DressUp", true}),
                         [](const ::testing::TestParamInfo<MenuCase>& menu) { return std::string(menu.param.scene); });

}  // namespace
}  // namespace pelmora
