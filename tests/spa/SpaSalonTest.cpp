// The spa salon played through the harness: the tutorial, restart, the pimple tools, the page
// rules, the placing tools, the tweezers, the washing tools and blinking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Messages.h"
#include "engine/core/Settings.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/PreloadScript.h"
#include "kit/ToolController.h"
#include "platform/paint/PaintSurface.h"
#include "salons/spa/BandageController.h"
#include "salons/spa/CucumberController.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/TanningCreameControler.h"
#include "salons/spa/ToolsContaintersController.h"
#include "salons/spa/TweezersController.h"
#include "tests/spa/SpaScene.h"

namespace pelmora {
namespace {

// Gives the middle of the drawn rectangle in screen pixels, which can differ from the pivot that
// ScreenPointOf returns. It throws when the object shows nowhere on screen.
Vector2 CentreOf(SpaScene& game, const SceneObject& object) { return game.ScreenRect(object).Center(); }

const std::string& PointerState(const SpaScene& game) {
    return PartOf<Animator>(*game.Spa().tutorialPointer).CurrentStateName();
}

// The canvas pixel of a painting layer under a screen point.
std::uint32_t PixelUnder(SpaScene& game, const SceneObject& layer, Vector2 screenPoint) {
    // Scales the point's place in the rectangle to a canvas cell: a point halfway across a canvas
    // 512 wide gives x 256. The point has to lie inside the layer, as nothing clamps x or y; on
    // the right edge x would equal Width(), which belongs to the next row.
    const Rect area = game.ScreenRect(layer);
    const auto& surface = PartOf<PaintSurface>(layer);
    const int x = static_cast<int>((screenPoint.x - area.x) / area.width * static_cast<float>(surface.Width()));
    const int y = static_cast<int>((screenPoint.y - area.y) / area.height * static_cast<float>(surface.Height()));
    // Pixels lie row by row, four bytes each: x 2, y 1 on a canvas 10 wide gives (10 + 2) * 4 =
    // 48.
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Width()) +
                                static_cast<std::size_t>(x)) * 4;
    const auto pixels = surface.PixelBuffer();
    // The first byte goes to the top and the fourth, the alpha, to the low eight bits, so callers
    // mask with 0xffu to read the alpha alone. The bytes 10, 20, 30, ff in hex become 0x102030ff.
    return static_cast<std::uint32_t>(pixels[offset]) << 24 | static_cast<std::uint32_t>(pixels[offset + 1]) << 16 |
           static_cast<std::uint32_t>(pixels[offset + 2]) << 8 | static_cast<std::uint32_t>(pixels[offset + 3]);
}

bool AnyPainted(const PaintSurface& surface) {
    const auto pixels = surface.PixelBuffer();
    // Starts at the first alpha byte and steps a whole pixel at a time, so a pixel with colour but
    // zero alpha counts as unpainted. An empty buffer gives false.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 0) return true;
    }
    return false;
}

TEST(SpaTutorial, ThreeWashingToolsInOrderWalkItThroughWithoutStoringTheKey) {
    SpaScene game(/*isFirstVisit=*/true);
    SceneObject& pointer = *game.Spa().tutorialPointer;
    ASSERT_TRUE(pointer.ActiveSelf());
    EXPECT_EQ(PointerState(game), "SpongeTutorial");

    const char* tools[] = {"Sponge", "Shower", "Towel"};
    const char* nextStates[] = {"ShowerTutorial", "TowelTutorial"};
    // The pointer hides while a tool is held and comes back on release, showing the next tool.
    // There are two next states for three tools, so the check is skipped after the towel, whose
    // release ends the tutorial.
    for (int tool = 0; tool < 3; ++tool) {
        game.PressTool(tools[tool]);
        EXPECT_FALSE(pointer.ActiveSelf()) << tools[tool];
        game.Release();
        if (tool < 2) {
            EXPECT_TRUE(pointer.ActiveSelf()) << tools[tool];
            EXPECT_EQ(PointerState(game), nextStates[tool]);
        }
    }
    EXPECT_FALSE(game.Spa().tutorial.isTutorial);
    EXPECT_FALSE(pointer.ActiveSelf());
    // Finishing in order ends the tutorial for this scene but leaves the key unset. Compare the
    // test below, where taking the towel first stores it.
    EXPECT_FALSE(Settings::HasKey(SpaSalonController::tutorialDoneKey));
}

TEST(SpaTutorial, TakingTheTowelFirstEndsItForGood) {
    SpaScene game(/*isFirstVisit=*/true);
    game.PressTool("Towel");
    // Checked while the towel is still held: the press alone ends the tutorial and stores the key,
    // without waiting for the release.
    EXPECT_FALSE(game.Spa().tutorial.isTutorial);
    EXPECT_FALSE(game.Spa().tutorialPointer->ActiveSelf());
    EXPECT_EQ(Settings::GetInt(SpaSalonController::tutorialDoneKey), 1);
    game.Release();
}

TEST(SpaToolBase, ASecondPressOrASecondReleaseChangesNothing) {
    SpaScene game;
    SceneObject& sponge = game.Object("Sponge");
    auto& tool = PartOf<ToolController>(sponge);
    game.PressTool("Sponge");
    // Calls PickUp directly on a tool already in hand. A second log line or a blinkCounter of 2
    // would mean the tool was counted twice.
    tool.PickUp();
    EXPECT_EQ(game.LogCount("ON TOOL SELECTED!0"), 1);
    EXPECT_EQ(game.Spa().blinkCounter, 1);
    game.Release();
    // Stops the sounds of the real put-down, so that "action" could be heard below only if the
    // second release played it.
    game.Silence();
    // Sent straight to the sponge, because the pointer is already up. The counter has to stay at 0
    // and not fall to -1.
    SendMessage(sponge, "OnMouseUp");
    EXPECT_EQ(game.LogCount("ON TOOL DESELECTED!0"), 1);
    EXPECT_FALSE(game.IsPlaying("action"));
    EXPECT_EQ(game.Spa().blinkCounter, 0);
}

TEST(SpaRestart, OnlyClicksUntilSomethingWasDone) {
    SpaScene game;
    // A copy, so a fresh draw inside Restart could not change the value it is compared with.
    const auto indexes = game.Spa().acneIndexes;
    game.Spa().Restart();
    game.Spa().Restart();
    EXPECT_TRUE(game.IsPlaying("button"));
    EXPECT_EQ(game.LogCount("RESTART!"), 0);
    EXPECT_EQ(game.Spa().acneIndexes, indexes);

    // Picking a tool up and putting it down is enough to count as something done, so this Restart
    // goes past the click, logs once and clears isDirty.
    game.PressTool("Sponge");
    game.Release();
    game.Spa().Restart();
    EXPECT_EQ(game.LogCount("RESTART!"), 1);
    EXPECT_FALSE(game.Spa().isDirty);
}

TEST(SpaRestart, PimplesShowEverySpriteButTheLast) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    // The last sprite is left out of the draw, so with fewer than two there would be nothing to
    // expect.
    ASSERT_GE(spa.acne.size(), 2u);
    // A seed whose ten draws happen to meet every sprite the rule allows.
    game.Game().GetEngine().SeedRandom(7);
    // Set by hand, since Restart on an untouched salon only clicks and would draw no new pimples.
    spa.isDirty = true;
    spa.Restart();
    std::set<std::string> shown;
    // The set drops repeats, so the comparison is about which sprites turn up and not how often.
    for (SceneObject* pimple : spa.dirtTarget->Children()) shown.insert(PartOf<Image>(*pimple).sprite->name);
    std::set<std::string> allowed;
    // Stops one short of the end: with five sprites it takes indexes 0 to 3. Writing index + 1 on
    // the left also avoids the unsigned wrap that size() - 1 would give on an empty list.
    for (std::size_t index = 0; index + 1 < spa.acne.size(); ++index) allowed.insert(spa.acne[index].name);
    EXPECT_EQ(shown, allowed);
}

TEST(SpaPimples, SteamSoftensThemAndTheRemoverCheersOnlyWhenPutDown) {
    SpaScene game;
    game.ShowPage(1);
    SpaSalonController& spa = game.Spa();
    SceneObject& first = *spa.dirtTarget->GetChild(0);

    game.PressTool("Steam");
    EXPECT_TRUE(PartOf<ParticleSystem>(*game.Object("Steam").FindChild("ToolTip")).IsEmitting());
    // The steam blocks blinking through canBlink without adding to blinkCounter, unlike the towel
    // and the shower, which do both.
    EXPECT_EQ(spa.blinkCounter, 0);
    EXPECT_FALSE(spa.canBlink);
    game.MoveTipTo("Steam", CentreOf(game, first));
    // Both sprite lists share one index per pimple: a pimple drawn with index 2 goes from acne[2]
    // to acneSteam[2].
    EXPECT_EQ(PartOf<Image>(first).sprite->name, spa.acneSteam[static_cast<std::size_t>(spa.acneIndexes[0])].name);
    game.Release();
    EXPECT_FALSE(game.IsPlaying("steam"));
    EXPECT_TRUE(spa.canBlink);

    game.PressTool("PimpleRemover");
    // Passing the tip over a pimple for one frame hides it. The pimples are switched off and not
    // destroyed, which is why Restart can show the same objects again.
    for (SceneObject* pimple : spa.dirtTarget->Children()) {
        game.MoveTipTo("PimpleRemover", CentreOf(game, *pimple));
        EXPECT_FALSE(pimple->ActiveSelf()) << pimple->Name();
    }
    EXPECT_TRUE(spa.AreAllPimplesGone());
    // All of them are gone by now, yet the cheer waits for the release.
    EXPECT_FALSE(game.IsPlaying("pimples"));
    game.Release();
    EXPECT_TRUE(game.IsPlaying("pimples"));

    // Restart brings them back, freshly drawn and not steamed.
    spa.Restart();
    EXPECT_TRUE(first.ActiveSelf());
    // The index is read after the restart, so this compares with the new draw and not with the one
    // that was steamed.
    EXPECT_EQ(PartOf<Image>(first).sprite->name, spa.acne[static_cast<std::size_t>(spa.acneIndexes[0])].name);
}

TEST(SpaPages, LeavingThePlacingPageRemovesTheSlicesAndLeavingTheTanPageWipesIt) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(2);
    game.PressTool("Cucumber");
    // Looked up after the press, because Object finds active objects only and the press is what
    // brings the slice out.
    SceneObject& slice = game.Object("Cucumber1");
    game.MoveTo(game.ScreenPointOf(game.Object("TargetEye1")));
    EXPECT_TRUE(PartOf<ToolController>(slice).isOnLockPosition);
    game.Release();
    EXPECT_TRUE(spa.eyesShut);
    EXPECT_TRUE(spa.eyeClosedLeft->ActiveSelf());

    // Checked as the swap starts: the blinking may shut the eyes again soon after.
    game.Holders().SwapNextHolder();
    // The swap is started directly and no frame is stepped, as ShowPage would run on until the
    // swap had ended.
    EXPECT_FALSE(slice.ActiveSelf());
    EXPECT_FALSE(spa.eyesShut);
    EXPECT_TRUE(spa.eyeOpenLeft->ActiveSelf());

    // The swap to page 3 is still running here. The first request inside ShowPage is therefore
    // ignored, the wait lets page 3 settle, and the next pass of its loop goes on to page 4.
    game.ShowPage(4);
    game.Tap("TanningCream");
    SceneObject& hint = game.Object("TanningHint");
    game.Press(game.ScreenPointOf(hint));
    const Vector2 start = CentreOf(game, *spa.tanningSurface);
    // Eight moves of 30 pixels, from 120 left of the centre to 90 right of it, all 80 above it.
    for (int step = 0; step < 8; ++step) game.MoveTo(start + Vector2{-120.0f + 30.0f * static_cast<float>(step), 80.0f});
    game.Release();
    const auto& tan = PartOf<PaintSurface>(*spa.tanningSurface);
    EXPECT_TRUE(AnyPainted(tan));

    // Going back a page wipes the tan too, so leaving in either direction has to run the page's
    // clean-up.
    game.ShowPage(3);
    EXPECT_FALSE(AnyPainted(tan));
}

TEST(SpaCucumber, SecondSliceTakesTheFreeEyeAndTheLastOneTakenAwayOpensTheEyes) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(2);
    const Vector2 eye1 = game.ScreenPointOf(game.Object("TargetEye1"));
    const Vector2 eye2 = game.ScreenPointOf(game.Object("TargetEye2"));
    game.PressTool("Cucumber");
    game.MoveTo(eye1);
    game.Release();

    game.PressTool("Cucumber");
    SceneObject& second = game.Object("Cucumber2");
    // Tries the covered eye first, with the second slice still in hand, then carries it on to the
    // free one in the same drag.
    game.MoveTo(eye1);
    EXPECT_FALSE(PartOf<ToolController>(second).isOnLockPosition) << "the covered eye takes no second slice";
    game.MoveTo(eye2);
    EXPECT_TRUE(PartOf<ToolController>(second).isOnLockPosition);
    EXPECT_TRUE(PartOf<CucumberController>(second).eye2Covered);
    game.Release();

    // Both out: the spawner brings nothing more.
    auto& spawner = PartOf<CucumberController>(game.Object("Cucumber"));
    // The flags are read before and after one more press, so a spawner that freed an eye while
    // bringing out another slice would show.
    EXPECT_TRUE(spawner.eye1Covered && spawner.eye2Covered);
    game.PressTool("Cucumber");
    game.Release();
    EXPECT_TRUE(spawner.eye1Covered && spawner.eye2Covered);

    // The parent is kept because a slice taken away is inactive, and Object would throw on it;
    // FindChild still reaches it.
    SceneObject& slices = game.Object("Canvas/InterfaceHolder/CucumberSlices");
    game.Silence();
    game.Tap("Cucumber1");
    EXPECT_FALSE(slices.FindChild("Cucumber1")->ActiveSelf());
    EXPECT_TRUE(spa.eyeClosedLeft->ActiveSelf()) << "one slice still on";
    // Silenced again so that "action" below can come only from taking the last slice away.
    game.Silence();
    game.Tap("Cucumber2");
    EXPECT_TRUE(spa.eyeOpenLeft->ActiveSelf());
    EXPECT_FALSE(spa.eyesShut);
    EXPECT_TRUE(game.IsPlaying("action"));
    EXPECT_TRUE(spa.canBlink);
    EXPECT_EQ(spa.blinkCounter, 0);
}

TEST(SpaBandage, SticksPullsThePatchOffForGoodAndSaysOuch) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(3);
    SceneObject& patch = game.Object("BandagePatch");
    SceneObject& strap = game.Object("Bandage");
    auto& bandage = PartOf<BandageController>(strap);
    auto& tool = PartOf<ToolController>(game.Object("BandageTool"));

    game.PressTool("BandageTool");
    game.MoveTo(game.ScreenPointOf(patch) + Vector2{5.0f, 5.0f});
    EXPECT_TRUE(bandage.isOnTarget);
    EXPECT_FALSE(tool.selected);
    EXPECT_NEAR(strap.GetTransform().Position().x, patch.GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(strap.GetTransform().Position().y, patch.GetTransform().Position().y, 1e-4f);
    const int putDowns = game.LogCount("ON TOOL DESELECTED!1");
    game.Release();
    EXPECT_EQ(game.LogCount("ON TOOL DESELECTED!1"), putDowns) << "a stuck bandage makes no put-down";

    EXPECT_FALSE(strap.FindChild("TakenHairs")->ActiveSelf());
    game.Press(game.ScreenPointOf(game.Object("BandageTool")));
    EXPECT_FALSE(PartOf<Image>(patch).IsEnabled());
    EXPECT_TRUE(strap.FindChild("TakenHairs")->ActiveSelf()) << "the strip shows the hairs it took";
    game.Release();
    EXPECT_TRUE(game.IsPlaying("ouch!"));
    EXPECT_FALSE(bandage.isOnTarget);
    EXPECT_EQ(tool.AnchoredPosition(), tool.initialPosition);

    spa.Restart();
    EXPECT_FALSE(PartOf<Image>(patch).IsEnabled()) << "restart does not bring the patch back";
}

TEST(SpaBandage, LeavingThePageWhileStuckReturnsItAndKeepsThePatch) {
    SpaScene game;
    game.ShowPage(3);
    SceneObject& patch = game.Object("BandagePatch");
    game.PressTool("BandageTool");
    game.MoveTo(game.ScreenPointOf(patch));
    game.Release();
    // Leaving the page frees the strap without the pull, so the patch keeps its image, unlike in
    // the test above.
    game.ShowPage(4);
    EXPECT_FALSE(PartOf<BandageController>(game.Object("Bandage")).isOnTarget);
    EXPECT_TRUE(PartOf<Image>(patch).IsEnabled());
}

TEST(SpaTweezers, CrossingZonesRestartsTheSnipAndBareBrowsCheerAtEveryExit) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(3);
    auto& tweezers = PartOf<TweezersController>(game.Object("Tweezers"));
    game.PressTool("Tweezers");
    EXPECT_EQ(spa.blinkCounter, 1);

    // The order matters: ending on the second brow is what makes targetIndex 1 below.
    for (SceneObject* brow : {spa.fuzzyBrow1, spa.fuzzyBrow2}) {
        for (SceneObject* hair : brow->Children()) {
            game.MoveTipTo("Tweezers", CentreOf(game, *hair));
            // The repeated move gives a second frame at the same point. On crossing from one brow
            // to the other, the first frame only leaves the old zone and the next one enters the
            // new.
            game.MoveTipTo("Tweezers", CentreOf(game, *hair));
            EXPECT_FALSE(hair->ActiveSelf()) << brow->Name() << "/" << hair->Name();
        }
    }
    EXPECT_TRUE(tweezers.isInActiveZone);
    EXPECT_EQ(tweezers.targetIndex, 1);
    EXPECT_EQ(tweezers.toolAnimator->CurrentStateName(), "TweezersAction");
    EXPECT_TRUE(tweezers.particles->IsEmitting());
    EXPECT_TRUE(game.IsPlaying("scissors"));

    // Straight from the second zone into the first: left in this frame, entered in the next.
    game.Silence();
    // The hair is hidden by now, but its place still serves as a point inside the first zone.
    // Leaving the second zone cheers and stops the snip, although the tool is still held.
    game.MoveTipTo("Tweezers", CentreOf(game, *spa.fuzzyBrow1->GetChild(0)));
    EXPECT_TRUE(game.IsPlaying("brows!"));
    EXPECT_FALSE(tweezers.isInActiveZone);
    EXPECT_FALSE(tweezers.particles->IsEmitting());
    EXPECT_EQ(tweezers.toolAnimator->CurrentStateName(), "Idle");
    // The finger stays where it is; the extra frame alone lets the tweezers enter the first zone
    // and start again.
    game.StepFrames(1);
    EXPECT_TRUE(tweezers.isInActiveZone);
    EXPECT_EQ(tweezers.targetIndex, 0);
    EXPECT_TRUE(game.IsPlaying("scissors"));

    // Cuts off the cheer from the crossing, so the one heard next belongs to the release.
    game.Silence();
    game.Release();
    EXPECT_TRUE(game.IsPlaying("brows!"));
    EXPECT_EQ(spa.blinkCounter, 0);
}

TEST(SpaWashing, TowelClearsWhatIsPaintedAndTheSpongeFoamsItAgain) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    SceneObject& soap = *spa.soapTarget;
    const Rect face = game.ScreenRect(soap);
    // The stroke runs level from 20 to 80 percent of the width. On a face 500 wide that is 100 to
    // 400, with the middle at 250.
    const Vector2 from{face.x + face.width * 0.2f, face.y + face.height * 0.3f};
    const Vector2 to{face.x + face.width * 0.8f, face.y + face.height * 0.3f};
    const Vector2 middle = (from + to) * 0.5f;
    EXPECT_NE(PixelUnder(game, soap, middle) & 0xffu, 0u) << "the dirt starts opaque there";

    // A fast finger: two frames across most of the face still leave one unbroken stroke.
    game.PressTool("Towel");
    EXPECT_EQ(spa.blinkCounter, 1);
    EXPECT_FALSE(spa.canBlink);
    game.MoveTo(from);
    game.MoveTo(to);
    game.Release();
    EXPECT_EQ(spa.blinkCounter, 0);
    EXPECT_TRUE(spa.canBlink);
    // These points lie between the two places the finger was seen at, so separate dabs at the ends
    // would leave them opaque. On a face 500 wide they fall from 130 to 370.
    for (float fraction : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        EXPECT_EQ(PixelUnder(game, soap, from + (to - from) * fraction) & 0xffu, 0u) << fraction;
    }

    game.PressTool("Sponge");
    game.MoveTo(from);
    game.MoveTo(to);
    game.Release();
    // The towel left this pixel with zero alpha, so any alpha here was put there by the sponge.
    EXPECT_NE(PixelUnder(game, soap, middle) & 0xffu, 0u) << "foam over the towelled stroke";
}

TEST(SpaWashing, SpongeFoamIsBubblesWithSkinBetweenThemNotAFlatSheet) {
    SpaScene game;
    SceneObject& soap = *game.Spa().soapTarget;
    const Rect face = game.ScreenRect(soap);
    const Vector2 from{face.x + face.width * 0.3f, face.y + face.height * 0.4f};
    const Vector2 to{face.x + face.width * 0.7f, face.y + face.height * 0.4f};
    game.PressTool("Sponge");
    game.MoveTo(from);
    game.MoveTo(to);
    game.Release();

    // Starting at the opposite ends of the range lets the first sample set both values.
    std::uint32_t lowest = 255, highest = 0;
    // Takes 201 samples with both ends included, close enough together to meet both bubbles and
    // the gaps between them.
    for (int step = 0; step <= 200; ++step) {
        const Vector2 point = from + (to - from) * (static_cast<float>(step) / 200.0f);
        const std::uint32_t alpha = PixelUnder(game, soap, point) & 0xffu;
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
    }
    // The two limits work as a pair: a flat sheet cannot be above 200 and below 128 at once. One
    // with alpha 180 throughout would fail both.
    EXPECT_GT(highest, 200u) << "dense lather somewhere along the stroke";
    EXPECT_LT(lowest, 128u) << "thin foam somewhere along the stroke, so it does not read as a pale band";
}

TEST(SpaMaskBrush, PaintsUnderItsTipAtOnceAndSaysNaturalWhenLetGo) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(2);
    SceneObject& clay = *spa.maskLayer;
    const Rect face = game.ScreenRect(clay);
    const Vector2 spot{face.x + face.width * 0.5f, face.y + face.height * 0.2f};
    const std::uint32_t before = PixelUnder(game, clay, spot);
    auto& brush = PartOf<ToolController>(game.Object("MaskBrush"));

    game.PressTool("MaskBrush");
    EXPECT_TRUE(game.Object("MaskBrush").FindChild("ToolTip")->ActiveSelf());
    EXPECT_EQ(spa.blinkCounter, 1);
    game.MoveTipTo("MaskBrush", spot - Vector2{60.0f, 0.0f});
    game.MoveTipTo("MaskBrush", spot);
    EXPECT_NE(PixelUnder(game, clay, spot), before) << "the clay is under the tip in the frame it got there";
    game.Release();
    EXPECT_TRUE(game.IsPlaying("natural"));
    EXPECT_FALSE(game.Object("MaskBrush").FindChild("ToolTip")->ActiveSelf());
    EXPECT_EQ(brush.AnchoredPosition(), brush.initialPosition);
    EXPECT_EQ(spa.blinkCounter, 0);
    EXPECT_FALSE(PartOf<PaintSurface>(clay).IsDrawingEnabled());
}

TEST(SpaColouring, TheCircleRemoverErasesBothShadowsAndEndsAnOpenTanningPass) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(4);
    game.Tap("TanningCream");
    SceneObject& hint = game.Object("TanningHint");
    EXPECT_TRUE(spa.tutorialPointer->ActiveSelf());
    // The button tapped and the tool it arms are two objects with nearly the same name:
    // TanningCream is tapped, TanningCreame becomes the active tool.
    EXPECT_EQ(spa.activeTool.Get(), &game.Object("TanningCreame"));

    // Taking the remover ends the armed cream: hint and pointer go.
    game.PressTool("DarkCircleRemover");
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_FALSE(spa.tutorialPointer->ActiveSelf());
    EXPECT_FALSE(PartOf<TanningCreameControler>(game.Object("TanningCreame")).isSelected);
    EXPECT_TRUE(spa.canBlink) << "the remover holds no blink";

    for (SceneObject* circle : {spa.eyeCircle1, spa.eyeCircle2}) {
        const Vector2 centre = CentreOf(game, *circle);
        // Makes sure there is a shadow to erase, as the zero alpha below would otherwise prove
        // nothing.
        EXPECT_NE(PixelUnder(game, *circle, centre) & 0xffu, 0u) << circle->Name();
        game.MoveTipTo("DarkCircleRemover", centre);
        game.MoveTipTo("DarkCircleRemover", centre + Vector2{10.0f, 0.0f});
        EXPECT_EQ(PixelUnder(game, *circle, centre) & 0xffu, 0u) << circle->Name();
    }
    game.Release();
    EXPECT_FALSE(PartOf<PaintSurface>(*spa.eyeCircle1).IsDrawingEnabled());
}

TEST(SpaColouring, TheCircleRemoverOutlivesAnArmedCreamThatWasDestroyed) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.ShowPage(4);
    game.Tap("TanningCream");
    // Destroyed while still armed. The remover ends the armed cream when it is picked up, so
    // activeTool has to read as null by then and not lead to the dead object.
    game.Game().GetEngine().Destroy(game.Object("TanningCreame"));
    game.StepFrames(1);
    EXPECT_EQ(spa.activeTool.Get(), nullptr);

    game.PressTool("DarkCircleRemover");
    game.Release();
    EXPECT_EQ(game.Game().GetEngine().CaughtFailures(), 0);
}

TEST(SpaBlink, HeldToolsKeepTheEyesAndTheCycleRunsOn) {
    SpaScene game;
    SpaSalonController& spa = game.Spa();
    game.PressTool("Shower");
    auto& water = PartOf<ParticleSystem>(*game.Object("Shower").FindChild("ToolTip"));
    EXPECT_TRUE(water.IsEmitting());
    EXPECT_FALSE(spa.canBlink);
    EXPECT_EQ(spa.blinkCounter, 1);
    // Holding a tool does not cancel the scheduled Blink; it keeps running and canBlink decides
    // whether the eyes move.
    EXPECT_TRUE(spa.IsInvoking(&SpaSalonController::Blink));
    // The press may fall in the middle of a blink, so the eyes are compared with how they were
    // found and not with open.
    const bool closedWhileHeld = spa.eyeClosedLeft->ActiveSelf();
    game.Game().StepSeconds(6.0);
    EXPECT_EQ(spa.eyeClosedLeft->ActiveSelf(), closedWhileHeld);
    game.Release();
    EXPECT_TRUE(spa.canBlink);
    EXPECT_EQ(spa.blinkCounter, 0);
    EXPECT_FALSE(game.IsPlaying("shower"));
    EXPECT_FALSE(water.IsEmitting());

    // Free to blink: within one cycle the eyes close for a moment and open again.
    EXPECT_TRUE(game.Game().RunUntil([&spa] { return spa.eyesShut; }, 6.0));
    EXPECT_TRUE(game.Game().RunUntil([&spa] { return !spa.eyesShut; }, 0.5));
}

TEST(SpaHolders, EndsOfTheStripLeaveOrAskAndStaySafeWhileSwapping) {
    SpaScene game;
    ToolsContaintersController& holders = game.Holders();
    holders.SwapPreviousHolder();
    // There is no page before 0, so the press leaves the number alone and opens the pop-up
    // instead.
    EXPECT_EQ(holders.curentContainer, 0);
    EXPECT_TRUE(game.Object("PopUpLeaveSpa").ActiveSelf());

    holders.SwapNextHolder();
    EXPECT_TRUE(holders.isSwaping);
    holders.SwapNextHolder();
    // The page number changes as soon as a swap starts, so a second press that counted would show
    // 2 here.
    EXPECT_EQ(holders.curentContainer, 1) << "a press while swapping is ignored";
    EXPECT_TRUE(game.Game().RunUntil([&holders] { return !holders.isSwaping; }, 2.0));
    // The spa's own page number is checked once the swap has ended, while curentContainer above
    // was already 1 during it.
    EXPECT_EQ(game.Spa().activeContainer, 1);
    EXPECT_TRUE(game.Spa().buttonPrevious->ActiveSelf());

    // Going on from the last page leaves at once (the spa and its holders are gone after this).
    game.ShowPage(4);
    holders.SwapNextHolder();
    // The way out goes through the preload scene, which is active first while nextScene names
    // where to go after it.
    EXPECT_EQ(PreloadScript::nextScene, std::optional<std::string>("FacePaintSalon"));
    EXPECT_EQ(game.Game().GetEngine().ActiveSceneName(), "PreloadScene");
}

TEST(SpaHolders, TheRowClosesAHiddenToolsGapAndRestartBringsBackPageZero) {
    SpaScene game;
    ToolsContaintersController& holders = game.Holders();
    SceneObject& firstPage = game.Object("Container0");
    game.Object("Shower").SetActive(false);
    // Lays the row out again with two tools left. They end 340 apart, at -170 and 170, even about
    // the middle.
    holders.SetContainerLayout(firstPage);
    EXPECT_GE(game.LogCount("TOTAL SPACE 800"), 2);
    auto& sponge = PartOf<ToolController>(game.Object("Sponge"));
    auto& towel = PartOf<ToolController>(game.Object("Towel"));
    EXPECT_FLOAT_EQ(sponge.initialPosition.x, -170.0f);
    EXPECT_FLOAT_EQ(towel.initialPosition.x, 170.0f);
    // The tool's home and its present place have to move together, or putting it down would send
    // it back to the old spot.
    EXPECT_FLOAT_EQ(towel.AnchoredPosition().x, 170.0f);

    game.ShowPage(3);
    game.PressTool("Tweezers");
    game.Release();
    game.PressTool("BandageTool");
    game.MoveTo(game.ScreenPointOf(game.Object("BandagePatch")));
    game.Release();
    auto& bandage = PartOf<ToolController>(game.Object("BandageTool"));
    // Shows that the strap really is away from home, so finding it there after the restart means
    // something.
    ASSERT_NE(bandage.AnchoredPosition(), bandage.initialPosition);

    game.Spa().Restart();
    EXPECT_EQ(holders.curentContainer, 0);
    EXPECT_EQ(game.Spa().activeContainer, 0);
    EXPECT_EQ(bandage.AnchoredPosition(), bandage.initialPosition);
    const Vector3 holder = game.Object("Canvas/InterfaceHolder/ContainerHolder").GetTransform().Position();
    // Page 0 has to sit on the holder itself; the numbers alone would not show a page left out of
    // place.
    EXPECT_NEAR(firstPage.GetTransform().Position().x, holder.x, 1e-4f);
    EXPECT_GT(std::abs(game.Object("Container3").GetTransform().Position().x - holder.x), 1.0f) << "page 3 is out of view";
}

}  // namespace
}  // namespace pelmora
