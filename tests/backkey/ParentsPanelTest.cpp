// The parents' panel on the home screen, reopened to be read again: big enough for a finger,
// readable over its dimmer, and put away by the back key or "No thanks" instead of quitting.
// Shown at the first start it keeps its rules: declining or the back key leaves the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Settings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Texture.h"
#include "kit/ShowUrl.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr std::string_view declineControl = "Canvas/ShowUrl/urlBg/Body/TouchNo";
constexpr std::string_view reopenControl = "Canvas/ShowUrl/PrivacyButton";

SceneObject& AgreementPanel(Harness& world) { return *world.Find("Canvas/ShowUrl")->FindChild("urlBg"); }

// WCAG relative luminance of an sRGB pixel.
double Luminance(std::span<const std::uint8_t> pixel) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

// The contrast between the lightest and the darkest pixel of a screen rectangle: a label's ink
// against its face.
double ContrastIn(const Texture& frame, const Rect& area) {
    double lightest = 0.0;
    double darkest = 1.0;
    for (int y = static_cast<int>(area.y) + 4; y < static_cast<int>(area.y + area.height) - 4; ++y) {
        for (int x = static_cast<int>(area.x) + 4; x < static_cast<int>(area.x + area.width) - 4; ++x) {
            const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width()) + static_cast<std::size_t>(x)) * 4;
            const double luminance = Luminance(frame.Pixels().subspan(offset, 3));
            lightest = std::max(lightest, luminance);
            darkest = std::min(darkest, luminance);
        }
    }
    return (lightest + 0.05) / (darkest + 0.05);
}

TEST(ParentsPanelTest, ReopenedFromHomeTheBackKeyAndNoThanksReturnHome) {
    Harness world;
    world.Settings().SetInt(std::string(ShowUrl::agreementKey), 1);
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    world.StepFrames(1);
    ASSERT_FALSE(AgreementPanel(world).ActiveSelf());

    ASSERT_TRUE(world.Tap(reopenControl));
    ASSERT_TRUE(AgreementPanel(world).ActiveSelf());
    // A parent's finger: at least 48 dp tall on a phone 411 dp wide, and readable over the dimmer.
    const Rect privacy = *world.ScreenRectOf(*world.Find(reopenControl));
    EXPECT_GE(privacy.height, 48.0f * 1080.0f / 411.0f);
    const std::shared_ptr<Texture> frame = world.Renderer().CaptureNow(world.GetEngine());
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(ContrastIn(*frame, privacy), 4.5);

    world.PressBack();
    EXPECT_FALSE(AgreementPanel(world).ActiveSelf());
    ASSERT_TRUE(world.Tap(reopenControl));
    ASSERT_TRUE(world.Tap(declineControl));
    EXPECT_FALSE(AgreementPanel(world).ActiveSelf());
    EXPECT_FALSE(world.GetEngine().IsQuitRequested());
    EXPECT_EQ(world.GetEngine().ActiveSceneName(), "HomeScreen");
    EXPECT_EQ(Settings::GetInt(ShowUrl::agreementKey), 1);
}

TEST(ParentsPanelTest, TheFirstRunPanelLeavesTheGameOnTheBackKey) {
    Harness world;
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    world.StepFrames(1);
    ASSERT_TRUE(AgreementPanel(world).ActiveSelf());
    world.PressBack();
    EXPECT_TRUE(world.GetEngine().IsQuitRequested());
    EXPECT_FALSE(Settings::HasKey(ShowUrl::agreementKey));
}

}  // namespace
}  // namespace pelmora
