// The shell's scenes as a player meets them: first start, sound switch and shouts, pop-ups and
// the salon pick.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/GlobalVariables.h"
#include "kit/Menu.h"
#include "kit/MenuController.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "rules/SoundManager.h"
#include "scenes/common/PopUp.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Plays through whole scenes with a fresh Harness for each test and checks what they show, play
// and store. SetUp clears PreloadScript::nextScene, which is static and could carry a scene name
// over from an earlier test. The accessors look their object up at each call, so they follow a
// change of scene, but a scene has to be loaded before they are used. A test then acts through
// taps, keys or direct calls, steps frames or seconds so that the engine can react, and only then
// checks the outcome.
class ShellScenesTest : public ::testing::Test {
protected:
    void SetUp() override { PreloadScript::nextScene.reset(); }

    const std::string& SceneName() { return harness.GetEngine().ActiveSceneName(); }
    SoundManager& Sound() { return Require(SoundManager::Instance(), "a SoundManager"); }
    MenuManager& Menus() {
        SceneObject* canvas = harness.GetEngine().ActiveScene().Find("Canvas");
        return Require(canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr, "a MenuManager on Canvas");
    }

    // Looked for on the object that carries the MenuManager, so a scene without a manager fails
    // with the manager's message first.
    MenuController& Controller() {
        return Require(Menus().GetSceneObject().GetComponent<MenuController>(), "a MenuController on Canvas");
    }

    // Throws instead of asserting, because the ASSERT macros of GoogleTest only compile in
    // functions that return void, and these helpers return references. GoogleTest by default
    // reports the exception as a failure of the running test, with the name of the missing piece
    // in it.
    template <typename T>
    static T& Require(T* found, const char* what) {
        if (found == nullptr) throw std::runtime_error(std::string("the scene lacks ") + what);
        return *found;
    }

    Harness harness;
};

TEST_F(ShellScenesTest, AFirstStartGoesThroughTheLoadingSceneAndTheSplashToHome) {
    ASSERT_TRUE(harness.LoadScene("PreloadScene"));
    // With nextScene empty, as SetUp left it, the loading scene goes on to Splash. The salon tests
    // further down fill it and arrive elsewhere.
    harness.StepSeconds(2.5);
    ASSERT_EQ(SceneName(), "Splash");
    SceneObject* barObject = harness.Find("ProgressBar");
    Image& bar = Require(barObject != nullptr ? barObject->GetComponent<Image>() : nullptr, "a ProgressBar image");
    std::vector<float> fills;
    ASSERT_TRUE(harness.RunUntil([&] {
        // The bar goes with the splash scene: look at it only while the splash is up.
        if (SceneName() != "Splash") return true;
        // Keeps a value only when it is above zero and differs from the last one kept, so frames
        // on which the bar stands still add nothing: 0, 0.05, 0.05, 0.1 leaves two entries.
        if (bar.FillAmount() > 0.0f && (fills.empty() || fills.back() != bar.FillAmount())) fills.push_back(bar.FillAmount());
        return false;
    }, 2.0));
    EXPECT_EQ(SceneName(), "HomeScreen");
    // 20 steps of 0.05, each shown, the last one full.
    ASSERT_EQ(fills.size(), 20u);
    for (std::size_t step = 0; step < fills.size(); ++step) {
        EXPECT_NEAR(fills[step], 0.05f * static_cast<float>(step + 1), 1e-5f) << "step " << step;
    }
    EXPECT_EQ(harness.Settings().GetInt("appStartedNumber"), 1);
}

// Both loads share one Harness and so one set of settings. Each load of Splash counts as a launch,
// which takes the stored number from 1 to 2.
TEST_F(ShellScenesTest, TheLaunchCounterGrowsOnTheSameDataFolder) {
    ASSERT_TRUE(harness.LoadScene("Splash"));
    EXPECT_EQ(harness.Settings().GetInt("appStartedNumber"), 1);
    ASSERT_TRUE(harness.LoadScene("Splash"));
    EXPECT_EQ(harness.Settings().GetInt("appStartedNumber"), 2);
}

TEST_F(ShellScenesTest, AShoutPlaysOnEverySixthRequestWhileSoundIsOn) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    std::vector<int> shoutsAt;
    for (int request = 1; request <= 12; ++request) {
        // Stopped before each request, so that a shout still sounding from request 6 is not
        // counted again at request 7.
        Sound().shoutVoice->Stop();
        Sound().PlaySound("shout");
        if (Sound().shoutVoice->IsPlaying()) shoutsAt.push_back(request);
    }
    EXPECT_EQ(shoutsAt, (std::vector<int>{6, 12}));

    Sound().ToogleSound();
    // Read after the switch to compare against: a request made while sound is off is not counted,
    // so it brings the next shout no nearer.
    const int counter = Sound().shoutCouter;
    Sound().PlaySound("shout");
    Sound().PlaySound("button");
    EXPECT_EQ(Sound().shoutCouter, counter);
    EXPECT_FALSE(Sound().buttonClick->IsPlaying());
}

TEST_F(ShellScenesTest, SwitchingSoundOffStopsEveryChildSourceAndIsRemembered) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    EXPECT_TRUE(Sound().idleSound->IsPlaying());
    Sound().PlaySound("pick");
    Sound().PlaySound("Button");  // not the click: the default sound
    EXPECT_TRUE(Sound().pickYourGirlVoice->IsPlaying());
    EXPECT_TRUE(Sound().defaultSound->IsPlaying());
    EXPECT_FALSE(Sound().buttonClick->IsPlaying());

    Sound().ToogleSound();
    for (SceneObject* child : Sound().GetSceneObject().Children()) {
        EXPECT_FALSE(child->GetComponent<AudioSource>()->IsPlaying()) << child->Name();
    }
    // The fallback given here is the opposite of the expected value, so a key that was never
    // written fails the check. The launch test further down does the same with a fallback of 0 and
    // an expected 1.
    EXPECT_EQ(harness.Settings().GetInt("SoundOn", 1), 0);
    // Off, StopSound does nothing either.
    Sound().idleSound->Play();
    Sound().StopSound("idle");
    EXPECT_TRUE(Sound().idleSound->IsPlaying());
}

TEST_F(ShellScenesTest, MuteAndUnmuteReachEveryChildSource) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    const std::vector<SceneObject*> children = Sound().GetSceneObject().Children().ToVector();
    ASSERT_FALSE(children.empty());
    for (const bool muted : {true, false}) {
        if (muted) {
            SendMessage(Sound().GetSceneObject(), "Mute", std::string("unused"));
        } else {
            Sound().Unmute("");
        }
        for (SceneObject* child : children) {
            AudioSource& source = Require(child->GetComponent<AudioSource>(), "an AudioSource on every child");
            EXPECT_EQ(source.IsMuted(), muted) << child->Name();
        }
    }
    EXPECT_TRUE(Sound().idleSound->IsPlaying()) << "muting is not stopping";
}

TEST_F(ShellScenesTest, FadeOutStepsDownOncePerFrameThenStopsAndRestoresTheVolume) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    AudioSource& source = *Sound().idleSound;
    source.SetVolume(0.8f);
    ASSERT_TRUE(source.IsPlaying());
    Sound().FadeOut(source, 0.3f);
    // The first step is taken inside FadeOut itself, before a frame has passed: 0.8 - 0.3 = 0.5.
    // The next two frames give 0.2 and then 0, since 0.2 - 0.3 would fall below silence, and the
    // frame after that stops the source.
    std::vector<float> volumes{source.Volume()};
    // The cap of ten entries ends the loop when a source never stops, so that a broken fade shows
    // as a wrong count and not as a hang.
    while (source.IsPlaying() && volumes.size() < 10) {
        harness.StepFrames(1);
        if (source.IsPlaying()) volumes.push_back(source.Volume());
    }
    ASSERT_EQ(volumes.size(), 3u) << "0.5, 0.2, then 0 (never below) and stopped";
    EXPECT_NEAR(volumes[0], 0.5f, 1e-5f);
    EXPECT_NEAR(volumes[1], 0.2f, 1e-5f);
    EXPECT_EQ(volumes[2], 0.0f);
    harness.StepFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    // Compared exactly, because the volume from before the fade has to come back unchanged,
    // without the rounding that adding the steps up again would bring.
    EXPECT_EQ(source.Volume(), 0.8f);

    // A step that could never reach silence is refused, and the sound plays on.
    source.Play();
    // A step of 0 would leave the volume where it is, -0.1 would raise it, and 0.8 minus NaN is
    // NaN, which no comparison with zero would ever find to be silent.
    for (const float step : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        Sound().FadeOut(source, step);
        harness.StepFrames(2);
        EXPECT_TRUE(source.IsPlaying()) << step;
        EXPECT_EQ(source.Volume(), 0.8f) << step;
    }
}

TEST_F(ShellScenesTest, AFadeWhoseSourceLeavesWithItsSceneEndsQuietly) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    // The source belongs to the HomeScreen scene while the fade runs on the SoundManager, which
    // outlives that scene. Loading SelectMenu therefore takes the source away in the middle of the
    // fade: from 1.0 in steps of 0.1 it is nowhere near silence yet. After the load only the
    // handle may be used, as the references to the voice and its source no longer point at
    // anything.
    SceneObject& voice = harness.GetEngine().ActiveScene().CreateObject("Voice");
    AudioSource& source = voice.AddComponent<AudioSource>();
    source.SetVolume(1.0f);
    const SequenceHandle fade = Sound().FadeOut(source, 0.1f);
    ASSERT_TRUE(Sound().IsSequenceRunning(fade));
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(2);
    EXPECT_FALSE(Sound().IsSequenceRunning(fade));
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

// Two Harness objects over one data folder act as two launches of the game. The inner braces
// matter: the first Harness has to be gone before the second one opens the folder. The fixture
// keeps a single Harness for the whole test, so this test does without it.
TEST(SoundSwitchTest, SoundSwitchedOffStaysOffOnTheNextLaunchUntilTheButtonTurnsItOn) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    {
        Harness harness({.dataFolder = folder});
        ASSERT_TRUE(harness.LoadScene("HomeScreen"));
        SoundManager::Instance()->ToogleSound();
    }
    {
        Harness harness({.dataFolder = folder});
        // The agreement is behind us, so the menu button takes the tap.
        harness.Settings().SetInt("showUrl", 1);
        ASSERT_TRUE(harness.LoadScene("HomeScreen"));
        harness.StepFrames(1);
        SoundManager& sound = *SoundManager::Instance();
        EXPECT_FALSE(sound.idleSound->IsPlaying());
        // The sound button sits in the menu panel and can be found only while the panel is open,
        // so the menu button is tapped first.
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        SceneObject* icon = harness.GetEngine().ActiveScene().Find("Canvas/HomeHolder/MenuButtons/SoundHolder/SoundButton/SoundOffIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->ActiveSelf());

        ASSERT_TRUE(harness.Tap("SoundButton"));
        harness.StepFrames(1);
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_TRUE(sound.idleSound->IsPlaying());
        EXPECT_EQ(harness.Settings().GetInt("SoundOn", 0), 1);
    }
    // Removed only after both launches have ended, when no Harness is using the folder any more.
    std::filesystem::remove_all(folder);
}

TEST_F(ShellScenesTest, TheMessageTitleWaitsForTheMessageBeforeThePopUpShows) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    SceneObject& canvas = Menus().GetSceneObject();
    SceneObject& popUp = Require(canvas.Find("PopUps/PopUpMessage"), "a message pop-up");
    const auto textAt = [&canvas](std::string_view path) -> Text& {
        SceneObject* holder = canvas.Find(path);
        return Require(holder != nullptr ? holder->GetComponent<Text>() : nullptr, "a pop-up text");
    };
    Text& title = textAt("PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader");
    Text& message = textAt("PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");

    // Setting the title only fills in the label. The message call below opens the pop-up and plays
    // the click, and it must leave the title as it was set here.
    Menus().ShowPopUpMessageTitleText("Saved");
    EXPECT_EQ(title.text, "Saved");
    EXPECT_FALSE(popUp.ActiveSelf());

    Menus().ShowPopUpDialogCustomMessageText("PICTURE SAVED");
    EXPECT_TRUE(popUp.ActiveSelf());
    EXPECT_EQ(title.text, "Saved");
    EXPECT_EQ(message.text, "PICTURE SAVED");
    EXPECT_TRUE(Sound().buttonClick->IsPlaying());
}

TEST_F(ShellScenesTest, AClosingPopUpStaysVisibleForItsAnimation) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    SceneObject& popUp = Require(Menus().GetSceneObject().Find("PopUps/PopUpMessage"), "a message pop-up");
    Menu& menu = Require(popUp.GetComponent<Menu>(), "a Menu on the message pop-up");
    EXPECT_FALSE(popUp.ActiveSelf());
    // The b key opens the message pop-up on this screen. It has to be down while a frame runs to
    // be noticed, and it is released afterwards so that it is not held through the steps that
    // follow.
    Input::InjectKeyDown("b");
    harness.StepFrames(1);
    Input::InjectKeyUp("b");
    ASSERT_TRUE(popUp.ActiveSelf());
    EXPECT_TRUE(menu.IsOpen());

    // Closed and hidden are two separate moments. IsOpen turns false at once, while the object is
    // still active after 1.1 seconds and inactive by 1.3, which leaves the closing animation time
    // to be seen.
    Menus().ClosePopUpMenu(popUp);
    EXPECT_FALSE(menu.IsOpen());
    harness.StepSeconds(1.1);
    EXPECT_TRUE(popUp.ActiveSelf());
    harness.StepSeconds(0.2);
    EXPECT_FALSE(popUp.ActiveSelf());
}

TEST_F(ShellScenesTest, APopUpShownAgainWhileClosingStaysOpen) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    SceneObject& popUp = Require(Menus().GetSceneObject().Find("PopUps/PopUpMessage"), "a message pop-up");
    Menu& menu = Require(popUp.GetComponent<Menu>(), "a Menu on the message pop-up");
    Menus().ShowPopUpMenu(popUp);
    Menus().ClosePopUpMenu(popUp);
    harness.StepSeconds(0.5);
    Menus().ShowPopUpMenu(popUp);
    // This is 1.5 seconds after the close, later than the 1.3 by which the test above finds a
    // closed pop-up hidden. The hide left over from the first close must therefore not touch a
    // pop-up that has been shown again.
    harness.StepSeconds(1.0);
    EXPECT_TRUE(popUp.ActiveSelf());
    EXPECT_TRUE(menu.IsOpen());
}

TEST_F(ShellScenesTest, ShowMenuClosesTheMenuBeforeAtOnceAndCloseMenuIgnoresNothing) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    SceneObject& canvas = Menus().GetSceneObject();
    // Declared outside the block so that the parts outlive the batch, whose scope has to end
    // before the menus are used.
    std::optional<PopUpParts> built[2];
    {
        // Woken together, as a scene's build wakes them, so each Menu finds its animator.
        const Engine::AwakeBatch batch(harness.GetEngine());
        built[0].emplace(BuildPopUpFrame(canvas, {.name = "FirstMenu", .title = {}}));
        built[1].emplace(BuildPopUpFrame(canvas, {.name = "SecondMenu", .title = {}}));
    }
    PopUpParts& first = *built[0];
    PopUpParts& second = *built[1];
    // Both start hidden, so the checks below can tell which one ShowMenu has switched on.
    first.popUp.SetActive(false);
    second.popUp.SetActive(false);

    Menus().ShowMenu(first.popUp);
    EXPECT_TRUE(first.popUp.ActiveSelf());
    EXPECT_TRUE(first.menu.IsOpen());
    EXPECT_EQ(Menus().currentMenu, &first.menu);

    Menus().ShowMenu(second.popUp);
    EXPECT_FALSE(first.popUp.ActiveSelf()) << "no closing animation for a full-screen menu";
    EXPECT_FALSE(first.menu.IsOpen());
    EXPECT_TRUE(second.popUp.ActiveSelf());
    EXPECT_TRUE(second.menu.IsOpen());
    EXPECT_EQ(Menus().currentMenu, &second.menu);

    Menus().CloseMenu(&second.popUp);
    EXPECT_FALSE(second.popUp.ActiveSelf());
    EXPECT_FALSE(second.menu.IsOpen());
    // Null is an accepted argument: the call does nothing, and the engine has still caught no
    // failure a frame later.
    Menus().CloseMenu(nullptr);
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

TEST_F(ShellScenesTest, StartLoadingShowsTheLoadingPanelArriving) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
    SceneObject& loading = Require(Menus().GetSceneObject().FindChild("LoadingMenu"), "a LoadingMenu");
    ASSERT_FALSE(loading.ActiveSelf());
    SendMessage(Menus().GetSceneObject(), "StartLoading");
    EXPECT_TRUE(loading.ActiveSelf());
    SceneObject& holder = Require(loading.FindChild("AnimationHolder"), "an AnimationHolder");
    Animator& animator = Require(holder.GetComponent<Animator>(), "an Animator on the AnimationHolder");
    // The panel is active as soon as the message is sent, but the animator's state is read only
    // after a frame, when it has had an update since the panel came on.
    harness.StepFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Arriving");
}

TEST_F(ShellScenesTest, PickingASalonThenAGirlLoadsItThroughTheLoadingScene) {
    // A nearly empty scene registered under the salon's name, so the test follows the route to
    // DressUp without depending on what the salon itself builds.
    harness.Registry().Register("DressUp", [](Scene& scene) { scene.CreateObject("DressUpSalonController"); });
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    MenuController& controller = Controller();
    // An outfit from an earlier visit, put here so that the check after LoaddSalon can see it
    // cleared.
    GlobalVariables::Instance->dress = "Dresses#dresses#1";

    // The salon has to be picked before the girl. Its index 2 becomes the mode, which leads to
    // DressUp, and the girl's index 1 becomes the skin. Without this call LoaddSalon loads
    // nothing, as a later test shows.
    controller.SelectSalon(2);
    harness.StepSeconds(2.0);
    controller.LoaddSalon(1);
    EXPECT_EQ(GlobalVariables::Instance->dress, "");
    EXPECT_EQ(GlobalVariables::Instance->skin, 1);
    EXPECT_EQ(GlobalVariables::Instance->mode, 2);
    harness.StepSeconds(1.0);
    EXPECT_EQ(SceneName(), "PreloadScene");
    EXPECT_EQ(PreloadScript::nextScene, "DressUp");
    harness.StepSeconds(2.5);
    EXPECT_EQ(SceneName(), "DressUp");
}

TEST_F(ShellScenesTest, TheSelectionScreenAsksForASalonThenForAGirl) {
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(1);
    EXPECT_TRUE(Sound().chooseYourSalonVoice->IsPlaying());
    ASSERT_TRUE(harness.Tap("SalonButton1"));
    EXPECT_TRUE(Sound().facialPaintVoice->IsPlaying());
    EXPECT_FALSE(Sound().pickYourGirlVoice->IsPlaying());
    // The salon's own voice plays at the tap and the request to pick a girl follows within the
    // second, together with the change from the salon list to the girl panel.
    harness.StepSeconds(1.0);
    EXPECT_TRUE(Sound().pickYourGirlVoice->IsPlaying());
    EXPECT_NE(harness.Find("SkinSelectPanel"), nullptr);
    EXPECT_EQ(harness.Find("SalonSelection"), nullptr);
}

TEST_F(ShellScenesTest, TheMenuIconComesBackAfterTwoTogglesAndASalonFromTheFinalScreenKeepsTheOutfit) {
    harness.Registry().Register("FacePaintSalon", [](Scene& scene) { scene.CreateObject("FacePaintSalon"); });
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    MenuController& controller = Controller();
    SceneObject& button = Require(controller.menuButton, "a menu button");
    // Child 0 is the icon for the closed menu and child 1 the one for the open menu, and exactly
    // one of them is active after each toggle. The first toggle opens, the second returns to the
    // start.
    for (const bool isOpen : {true, false}) {
        controller.ToogleMenuButtonIcon();
        EXPECT_EQ(controller.menuOpen, isOpen);
        EXPECT_EQ(button.GetChild(0)->ActiveSelf(), !isOpen);
        EXPECT_EQ(button.GetChild(1)->ActiveSelf(), isOpen);
    }

    GlobalVariables::Instance->hat = "Hats#hats#2";
    GlobalVariables::Instance->skin = 1;
    // Unlike LoaddSalon, which clears the dress, this call has to carry the hat and the skin set
    // above through the loading scene unchanged. Its argument 1 leads to FacePaintSalon.
    controller.LoaddSalonFromFinal(1);
    harness.StepSeconds(2.5);
    EXPECT_EQ(SceneName(), "FacePaintSalon");
    EXPECT_EQ(GlobalVariables::Instance->hat, "Hats#hats#2");
    EXPECT_EQ(GlobalVariables::Instance->skin, 1);
}

TEST_F(ShellScenesTest, AGirlPickedBeforeASalonLoadsNothing) {
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    Controller().LoaddSalon(0);
    // A real pick reaches the loading scene within one second, so three seconds are enough for an
    // unwanted load to show itself.
    harness.StepSeconds(3.0);
    EXPECT_EQ(SceneName(), "SelectMenu");
}

TEST_F(ShellScenesTest, ALaterSoundManagerRemovesItself) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    SoundManager* first = SoundManager::Instance();
    ASSERT_TRUE(harness.LoadScene("SelectMenu"));
    harness.StepFrames(1);
    // The manager from HomeScreen lives on through the load, so the instance must be the same
    // object as before. The count that follows shows that the one arriving with SelectMenu is gone
    // and not merely unused.
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(harness.GetEngine().FindComponentsOfType<SoundManager>().size(), 1u);
}

TEST_F(ShellScenesTest, AFailedLoadFromTheMenuManagerIsLoggedAndKeepsTheScene) {
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    struct Case {
        const char* levelName;
        const char* logLine;
    };
    // Each name is tried with the direct call and with the asynchronous one. Both must log the
    // same text and leave HomeScreen as the active scene.
    const Case cases[] = {{"", "Can't load scene: Level name to set"},
                          {"NoSuchScene", "Can't load scene: no scene named \"NoSuchScene\""}};
    for (const Case& failure : cases) {
        for (const bool async : {false, true}) {
            if (async) {
                Menus().LoadSceneAsync(failure.levelName);
            } else {
                Menus().LoadScene(failure.levelName);
            }
            harness.StepFrames(2);
            EXPECT_EQ(SceneName(), "HomeScreen") << failure.levelName << (async ? " async" : "");
            const std::vector<LogLine> lines = harness.Log().Lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == failure.logLine; }))
                << failure.logLine;
        }
    }
}

}  // namespace
}  // namespace pelmora
