// The message pop-up's title ribbon shows only with a title on it: the game sets the title of
// some outcomes ("PICTURE SAVED") to a blank.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "kit/MenuManager.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Decides from drawn pixels whether the title ribbon shows. A test captures a frame and samples
// four points in the ribbon's rectangle, then changes the ribbon and samples again: equal bytes
// before and after switching it off mean it had added nothing to the picture. The rectangle is
// measured once and used for every capture of that pop-up, so the samples always come from the
// same places.
constexpr const char* ribbonPath = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder";

// The drawn pixels inside the ribbon's area, away from where its label's glyphs go.
std::vector<std::uint8_t> RibbonEnds(Harness& harness, const Rect& ribbon) {
    const std::shared_ptr<Texture> frame = harness.Renderer().CaptureNow(harness.GetEngine());
    std::vector<std::uint8_t> pixels;
    // Fractions of the width, taken at mid-height: a ribbon 500 wide that starts at x = 100 is
    // sampled at 120, 150, 550 and 580. The middle is left out because a changed label there would
    // count as a changed ribbon.
    for (float fraction : {0.04f, 0.1f, 0.9f, 0.96f}) {
        const auto x = static_cast<std::size_t>(ribbon.x + ribbon.width * fraction);
        const auto y = static_cast<std::size_t>(ribbon.y + ribbon.height * 0.5f);
        // Four bytes a pixel, row after row: in a frame 1000 wide, the pixel at x = 120, y = 300
        // starts at (300 * 1000 + 120) * 4 = 1200480. Only its first three bytes are kept for the
        // comparison.
        const std::size_t offset = (y * static_cast<std::size_t>(frame->Width()) + x) * 4;
        pixels.insert(pixels.end(), frame->Pixels().begin() + static_cast<std::ptrdiff_t>(offset),
                      frame->Pixels().begin() + static_cast<std::ptrdiff_t>(offset + 3));
    }
    return pixels;
}

TEST(PopUpTitleTest, ABlankTitleLeavesNoEmptyRibbonAndATitleBringsItBack) {
    Harness harness;
    harness.Settings().SetInt("showUrl", 1);
    ASSERT_TRUE(harness.LoadScene("FinalScreen"));
    harness.StepFrames(1);
    MenuManager* menus = harness.Find("Canvas")->GetComponent<MenuManager>();
    ASSERT_NE(menus, nullptr);
    // The title goes in first, because the message call is the one that opens the pop-up.
    menus->ShowPopUpDialogTitleText(" ");
    menus->ShowPopUpDialogCustomMessageText("PICTURE SAVED");
    harness.StepSeconds(1.5);
    SceneObject* ribbon = harness.Find(ribbonPath);
    ASSERT_NE(ribbon, nullptr);
    const Rect area = *harness.ScreenRectOf(*ribbon);
    const std::vector<std::uint8_t> blank = RibbonEnds(harness, area);

    ribbon->SetActive(false);
    harness.StepFrames(1);
    EXPECT_EQ(RibbonEnds(harness, area), blank) << "a ribbon shows with nothing on it";

    // The object was switched off by hand above, so it is switched on by hand before the title is
    // set.
    ribbon->SetActive(true);
    menus->ShowPopUpDialogTitleText("Well done!");
    harness.StepFrames(1);
    EXPECT_NE(RibbonEnds(harness, area), blank) << "the ribbon does not show with its title";
}

// The face-paint salon's questions carry a blank title: no ribbon shows on them, in either
// language, and the question itself is there to read.
TEST(PopUpTitleTest, TheFacePaintLeaveQuestionsShowNoRibbon) {
    struct Dialog {
        const char* button;
        const char* popUp;
    };
    for (const char* language : {"en", "zh"}) {
        for (const Dialog dialog : {Dialog{"HomeButton", "LeaveSceneDialog"}, Dialog{"PreviousButton", "GoToPreviousSalonDialog"}}) {
            SCOPED_TRACE(dialog.popUp);
            Harness harness;
            harness.Settings().SetInt("showUrl", 1);
            StringTable::SetCurrent(language);
            ASSERT_TRUE(harness.LoadScene("FacePaintSalon"));
            harness.StepFrames(1);
            ASSERT_TRUE(harness.Tap(dialog.button));
            harness.StepSeconds(1.0);
            SceneObject* body = harness.Find(std::string("Canvas/PopUps/") + dialog.popUp + "/AnimationHolder/Body");
            ASSERT_NE(body, nullptr) << "the question did not open";
            SceneObject* ribbon = body->Find("HeaderHolder");
            ASSERT_NE(ribbon, nullptr);
            const Rect area = *harness.ScreenRectOf(*ribbon);
            const std::vector<std::uint8_t> shown = RibbonEnds(harness, area);
            ribbon->SetActive(false);
            harness.StepFrames(1);
            EXPECT_EQ(RibbonEnds(harness, area), shown) << "a ribbon shows with nothing on it";
            SceneObject* question = body->Find("ContentHolder/TextBG/TextMessage");
            const Text* text = question ? question->GetComponent<Text>() : nullptr;
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->text.empty());
        }
    }
    StringTable::SetCurrent("en");
}

}  // namespace
}  // namespace pelmora
