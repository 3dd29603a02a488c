// How the spa's work looks and lasts: soft strokes, a tan that keeps her features, a mask over
// the pimples, the cream's one-drag use, and the finished face carried on to the face paint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "platform/paint/PaintSurface.h"
#include "rules/GlobalVariables.h"
#include "salons/spa/ShowerController.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/SpongeController.h"
#include "salons/spa/TanShade.h"
#include "salons/spa/TanningCreameControler.h"
#include "salons/spa/ToolsContaintersController.h"
#include "tests/paint/PaintTestPictures.h"
#include "tests/spa/SpaScene.h"

namespace pelmora {
namespace {

// A canvas pixel of a layer under a screen point, as (red, green, blue, alpha).
Rgba CanvasPixelUnder(SpaScene& game, const SceneObject& layer, Vector2 screenPoint) {
    const Rect area = game.ScreenRect(layer);
    const auto& surface = PartOf<PaintSurface>(layer);
    const int x = static_cast<int>((screenPoint.x - area.x) / area.width * static_cast<float>(surface.Width()));
    const int y = static_cast<int>((screenPoint.y - area.y) / area.height * static_cast<float>(surface.Height()));
    return PixelOf(surface.PixelBuffer(), surface.Width(), x, y);
}

// The screen as drawn now, at a screen point (bottom-left origin).
Rgba ScreenPixel(SpaScene& game, Vector2 point) {
    const std::shared_ptr<Texture> frame = game.Game().Renderer().CaptureNow(game.Game().GetEngine());
    return PixelOf(*frame, static_cast<int>(point.x), static_cast<int>(point.y));
}

int Channel(const Rgba& pixel, int channel) { return pixel[static_cast<std::size_t>(channel)]; }

// One stroke across the face; then, walking straight out of the stroke, no two neighbouring
// canvas pixels may differ by more than the bound: a hard rim would jump by the full range.
TEST(SpaSoftStrokes, WashingStrokesFadeOutAtTheirEdgesInsteadOfStoppingSharp) {
    struct Case {
        const char* tool;
        Rgba base;
        int channel;
    };
    const Texture white = MakeFilled(512, 512, {255, 255, 255, 255});
    for (const Case& tool : {Case{"Sponge", {0, 0, 0, 255}, 0}, Case{"Shower", {0, 0, 0, 255}, 0},
                             Case{"Towel", {255, 255, 255, 255}, 3}}) {
        SCOPED_TRACE(tool.tool);
        SpaScene game;
        SceneObject& soap = *game.Spa().soapTarget;
        // Flat pictures on both sides, so every step along the walk comes from the brush alone.
        PartOf<PaintSurface>(soap).SetDrawingTexture(MakeFilled(512, 512, tool.base));
        if (auto* sponge = game.Object("Sponge").GetComponent<SpongeController>()) sponge->targetDrawTexture = std::make_shared<Texture>(white);
        if (auto* shower = game.Object("Shower").GetComponent<ShowerController>()) shower->showertexture = std::make_shared<Texture>(white);

        const Rect face = game.ScreenRect(soap);
        const float y = face.y + face.height * 0.5f;
        game.PressTool(tool.tool);
        game.MoveTo({face.x + face.width * 0.25f, y});
        game.MoveTo({face.x + face.width * 0.75f, y});
        game.Release();

        const float x = face.x + face.width * 0.5f;
        const int inStroke = Channel(CanvasPixelUnder(game, soap, {x, y}), tool.channel);
        EXPECT_NEAR(inStroke, 255 - Channel(tool.base, tool.channel), 2) << "the stroke's middle is fully done";
        int steepest = 0;
        int previous = inStroke;
        const float canvasPixel = face.height / 512.0f;
        for (int step = 1; step <= 110; ++step) {
            const int value = Channel(CanvasPixelUnder(game, soap, {x, y + canvasPixel * (static_cast<float>(step) + 0.5f)}), tool.channel);
            steepest = std::max(steepest, std::abs(value - previous));
            previous = value;
        }
        EXPECT_EQ(previous, Channel(tool.base, tool.channel)) << "well past the stroke the layer is untouched";
        EXPECT_LT(steepest, 48);
    }
}

TEST(SpaTan, TheTintDarkensHerOwnColoursSoBrowsStayDarkAndTheCreamsToneLandsOnHerSkin) {
    const std::array<float, 3> tint = TanShade::TintOf({.red = 0.86f, .green = 0.58f, .blue = 0.38f, .alpha = 0.55f});
    const auto shownOver = [&](std::array<std::uint8_t, 4> face) {
        const std::array<std::uint8_t, 4> layer = TanShade::Shade(face.data(), 140, 255, tint);
        std::array<int, 3> seen{};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            seen[channel] = (layer[channel] * layer[3] + face[channel] * (255 - layer[3]) + 127) / 255;
        }
        return seen;
    };
    // The skin tone the cream was chosen on comes out as the flat cream did: (226, 165, 121).
    const std::array<int, 3> skin = shownOver({234, 186, 151, 255});
    EXPECT_NEAR(skin[0], 226, 1);
    EXPECT_NEAR(skin[1], 165, 1);
    EXPECT_NEAR(skin[2], 121, 1);
    // A dark brow gets darker, never paler; pink blush stays pinker than the skin round it.
    const std::array<int, 3> browFace{96, 62, 40};
    const std::array<int, 3> brow = shownOver({96, 62, 40, 255});
    for (std::size_t channel = 0; channel < 3; ++channel) EXPECT_LE(brow[channel], browFace[channel]);
    const std::array<int, 3> blush = shownOver({240, 160, 160, 255});
    EXPECT_GT(blush[0] - blush[1], skin[0] - skin[1]);
    // No cream, or outside the mask's fade, shows nothing.
    EXPECT_EQ(TanShade::Shade(std::array<std::uint8_t, 4>{234, 186, 151, 255}.data(), 0, 255, tint)[3], 0);
    EXPECT_EQ(TanShade::Shade(std::array<std::uint8_t, 4>{234, 186, 151, 255}.data(), 140, 0, tint)[3], 0);
}

TEST(SpaTan, TheTanFadesInFromTheMasksEdgeWithoutAStep) {
    // A disc of open mask: walking from outside to its middle the fade rises from 0 to full
    // in small steps.
    const Texture mask = MakePicture(128, 128, [](int x, int y) {
        return (x - 64) * (x - 64) + (y - 64) * (y - 64) < 50 * 50 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    });
    const std::vector<std::uint8_t> fade = TanShade::EdgeFade(mask);
    const auto at = [&](int x) { return static_cast<int>(fade[static_cast<std::size_t>(64) * 128 + static_cast<std::size_t>(x)]); };
    EXPECT_EQ(at(10), 0);
    EXPECT_EQ(at(14), 0) << "on the edge itself";
    EXPECT_EQ(at(64), 255);
    for (int x = 1; x <= 64; ++x) {
        EXPECT_GE(at(x), at(x - 1));
        EXPECT_LT(at(x) - at(x - 1), 40) << x;
    }
}

// Two strokes with a gap between them show as one tan: the gap fills in from both sides, while
// a well covered stretch keeps the cream's own thickness.
TEST(SpaTan, NeighbouringStrokesSpreadIntoOneTan) {
    const Texture canvas = MakePicture(200, 60, [](int x, int) {
        return (x < 90 || x >= 100) && x >= 20 && x < 180 ? Rgba{219, 148, 97, 140} : Rgba{0, 0, 0, 0};
    });
    const std::vector<std::uint8_t> spread = TanShade::Spread(canvas);
    const auto at = [&](int x) { return static_cast<int>(spread[static_cast<std::size_t>(30) * 200 + static_cast<std::size_t>(x)]); };
    EXPECT_EQ(at(50), 140);
    EXPECT_GT(at(95), 100) << "the gap is tanned almost as much as the strokes";
    EXPECT_EQ(at(0), 0) << "far from the cream nothing shows";
}

// The cream taken from its row and carried onto the face tans in that one drag; a later page
// swap wipes it as before.
TEST(SpaTan, CarryingTheCreamOntoTheFaceTansAtOnce) {
    SpaScene game;
    game.ShowPage(4);
    SceneObject& tan = *game.Spa().tanningSurface;
    const Rect face = game.ScreenRect(tan);
    const Vector2 cheek{face.x + face.width * 0.3f, face.y + face.height * 0.45f};
    game.PressTool("TanningCream");
    game.MoveTo({face.x + face.width * 0.5f, face.y - 40.0f});
    game.MoveTo(cheek);
    game.MoveTo(cheek + Vector2{face.width * 0.3f, 0.0f});
    auto& cream = PartOf<TanningCreameControler>(game.Object("TanningCreame"));
    EXPECT_TRUE(cream.isPainting) << "painting began where the cream reached the face";
    EXPECT_FALSE(cream.hintObject->ActiveSelf()) << "so the hint is not needed";
    game.Release();
    EXPECT_GT(CanvasPixelUnder(game, tan, cheek + Vector2{face.width * 0.15f, 0.0f})[3], 100) << "tanned along the drag";
    EXPECT_FALSE(cream.isSelected) << "the pass ended with the finger";
    EXPECT_FALSE(game.Spa().eyesShut);
}

TEST(SpaMask, TheClayLiesOverThePimplesButUnderHerEyes) {
    SpaScene game;
    game.ShowPage(2);
    SceneObject& pimple = *game.Spa().dirtTarget->GetChild(0);
    const Vector2 spot = game.ScreenRect(pimple).Center();
    const Vector2 eye = game.ScreenRect(*game.Spa().eyeOpenLeft).Center();
    const Rgba pimpleBefore = ScreenPixel(game, spot);
    const Rgba eyeBefore = ScreenPixel(game, eye);

    game.PressTool("MaskBrush");
    for (const float dx : {-90.0f, -30.0f, 30.0f, 90.0f}) game.MoveTipTo("MaskBrush", spot + Vector2{dx, 0.0f});
    for (const float dx : {-90.0f, 0.0f, 90.0f}) game.MoveTipTo("MaskBrush", eye + Vector2{dx, 0.0f});
    game.Release();
    EXPECT_GT(CanvasPixelUnder(game, *game.Spa().maskLayer, spot)[3], 200);

    const Rgba pimpleAfter = ScreenPixel(game, spot);
    EXPECT_NE(pimpleAfter, pimpleBefore);
    EXPECT_GT(pimpleAfter[1], pimpleAfter[0]) << "the green clay shows where the pimple was";
    EXPECT_EQ(ScreenPixel(game, eye), eyeBefore) << "the eye is drawn over the clay";
}

// The face she leaves the spa with is what the face paint and the picture start from; a new
// visit to the spa starts from her untreated face.
TEST(SpaFinish, WhatSheDidGoesOnToTheFacePaintAndANewVisitStartsClean) {
    SpaScene game;
    GlobalVariables* state = GlobalVariables::Instance;
    ASSERT_NE(state, nullptr);
    game.ShowPage(4);
    SceneObject& tan = *game.Spa().tanningSurface;
    const Rect face = game.ScreenRect(tan);
    game.PressTool("TanningCream");
    for (const float across : {0.3f, 0.5f, 0.7f}) game.MoveTo({face.x + face.width * across, face.y + face.height * 0.45f});
    game.Release();
    game.StepFrames(1);
    const Vector2 cheek{face.x + face.width * 0.5f, face.y + face.height * 0.45f};
    const Rgba onScreen = ScreenPixel(game, cheek);

    ASSERT_TRUE(state->spaFace.empty());
    game.Holders().SwapNextHolder();
    ASSERT_EQ(state->spaFace.size(), std::size_t{512} * 512 * 4);
    // The kept picture over her face picture gives what the spa showed.
    const int x = static_cast<int>((cheek.x - face.x) / face.width * 512.0f);
    const int y = static_cast<int>((cheek.y - face.y) / face.height * 512.0f);
    const std::uint8_t* kept = state->spaFace.data() + (static_cast<std::size_t>(y) * 512 + static_cast<std::size_t>(x)) * 4;
    EXPECT_GT(kept[3], 100) << "the tan is in the kept face";
    EXPECT_LT(kept[2], onScreen[0]) << "and it is a darker tone";

    ASSERT_TRUE(game.Game().LoadScene("FacePaintSalon"));
    game.StepFrames(2);
    const SceneObject* shown = game.Game().GetEngine().Find("Girl/SpaFace");
    ASSERT_NE(shown, nullptr) << "the face paint lays it over her face";

    ASSERT_TRUE(game.Game().LoadScene("SpaSalon"));
    game.StepFrames(2);
    EXPECT_TRUE(state->spaFace.empty());
}

}  // namespace
}  // namespace pelmora
