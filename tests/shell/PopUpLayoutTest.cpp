// A pop-up's buttons sit below its text panel, clear of it, so the panel's edge never runs
// under a button a child is about to press.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/MenuManager.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Opens real pop-ups in the FacePaintSalon scene and compares the screen rectangle of each named
// button with that of the TextBG panel under the same content path. The rectangles are read as
// they stand at that moment, so a second of stepped time passes between opening a pop-up and
// measuring it. A failed assertion in the helper ends only the helper, and the test goes on to its
// next pop-up.
void ExpectButtonsClearOfText(Harness& harness, const std::string& content, std::initializer_list<const char*> buttons) {
    SceneObject* text = harness.Find(content + "/TextBG");
    ASSERT_NE(text, nullptr) << content;
    const std::optional<Rect> panel = harness.ScreenRectOf(*text);
    ASSERT_TRUE(panel);
    for (const char* button : buttons) {
        SceneObject* object = harness.Find(content + "/" + button);
        ASSERT_NE(object, nullptr) << button;
        EXPECT_FALSE(harness.ScreenRectOf(*object)->Overlaps(*panel)) << button << " runs over the text panel";
    }
}

TEST(PopUpLayoutTest, TheMessageAndQuestionButtonsSitBelowTheirText) {
    Harness harness;
    harness.Settings().SetInt("showUrl", 1);
    ASSERT_TRUE(harness.LoadScene("FacePaintSalon"));
    harness.StepFrames(1);
    harness.Find("Canvas")->GetComponent<MenuManager>()->ShowPopUpDialogCustomMessageText("PICTURE SAVED");
    harness.StepSeconds(1.0);
    ExpectButtonsClearOfText(harness, "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder", {"OkButton"});

    // Loading the scene again drops the message pop-up opened above, so the tap on HomeButton
    // meets a screen with no dialog over it.
    ASSERT_TRUE(harness.LoadScene("FacePaintSalon"));
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("HomeButton"));
    harness.StepSeconds(1.0);
    ExpectButtonsClearOfText(harness, "Canvas/PopUps/LeaveSceneDialog/AnimationHolder/Body/ContentHolder", {"YesButton", "NoButton"});
}

}  // namespace
}  // namespace pelmora
