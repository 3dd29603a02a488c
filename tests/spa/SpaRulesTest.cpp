// The spa's arithmetic and rules on their own: the tool row, the tip zones, where a cucumber
// slice lands, the tutorial walk and the pimple draw.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "salons/spa/BandageController.h"
#include "salons/spa/CucumberSnap.h"
#include "salons/spa/PimpleDraw.h"
#include "salons/spa/SpaTutorial.h"
#include "salons/spa/TipZone.h"
#include "salons/spa/ToolRowLayout.h"

namespace pelmora {
namespace {

// Checks the spa's small calculations without loading a scene or stepping a frame: values go in,
// and the returned numbers, flags or cues are compared with ones worked out by hand. The cases
// gather at the borders, where a point exactly on the line counts as inside for one rule and
// outside for another. Only the tutorial keeps state from call to call, so its tests depend on the
// order in which tools are picked up and put down.
TEST(ToolRowLayoutTest, SpreadsChildrenWithEqualGapsAroundTheAnchor) {
    struct Case {
        float pageWidth;
        std::vector<float> widths;
        std::vector<float> centres;
    };
    // The space left over is split into one gap more than there are children, and centres are
    // measured from the middle of the page. For widths 100 and 300 on a page of 1000 the gap is
    // 600 / 3 = 200: the first child spans -300 to -200 with its centre at -250, the second 0 to
    // 300 with its centre at 150.
    const std::vector<Case> cases = {
        {1000.0f, {200.0f, 200.0f, 200.0f}, {-300.0f, 0.0f, 300.0f}},
        {1000.0f, {400.0f}, {0.0f}},
        {1000.0f, {100.0f, 300.0f}, {-250.0f, 150.0f}},
        // Wider than the page: negative gaps, the row still centred.
        {100.0f, {100.0f, 100.0f}, {-100.0f / 3.0f, 100.0f / 3.0f}},
        {1000.0f, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<float> centres = ToolRowLayout::Centres(c.pageWidth, c.widths);
        ASSERT_EQ(centres.size(), c.centres.size());
        for (std::size_t i = 0; i < centres.size(); ++i) EXPECT_NEAR(centres[i], c.centres[i], 1e-3f) << i;
    }
}

// The order of the corners carries meaning: bottom left, top left, top right, bottom right.
ZoneCorners Rectangle(float left, float bottom, float right, float top) {
    return {Vector3{left, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0}, Vector3{right, bottom, 0}};
}

// The same area with left and right exchanged, so the corners run the other way round. This order
// is all that tells a mirrored zone from a plain one.
ZoneCorners Mirrored(float left, float bottom, float right, float top) {
    return {Vector3{right, bottom, 0}, Vector3{right, top, 0}, Vector3{left, top, 0}, Vector3{left, bottom, 0}};
}

TEST(TipZoneTest, EntryTakesEitherOrientationAndExcludesTheEdges) {
    const ZoneCorners plain = Rectangle(-1, -1, 1, 1);
    const ZoneCorners mirrored = Mirrored(-1, -1, 1, 1);
    for (const ZoneCorners& zone : {plain, mirrored}) {
        EXPECT_TRUE(TipZone::IsEntered(zone, {0, 0}));
        EXPECT_TRUE(TipZone::IsEntered(zone, {0.99f, 0.99f}));
        EXPECT_FALSE(TipZone::IsEntered(zone, {1, 0}));
        EXPECT_FALSE(TipZone::IsEntered(zone, {-1, 0}));
        EXPECT_FALSE(TipZone::IsEntered(zone, {0, 1}));
        EXPECT_FALSE(TipZone::IsEntered(zone, {0, -1}));
        EXPECT_FALSE(TipZone::IsEntered(zone, {3, 0}));
    }
}

TEST(TipZoneTest, ZeroHoldsOnlyUnmirroredOneOnlyMirroredLaterZonesAlways) {
    const ZoneCorners plain = Rectangle(-1, -1, 1, 1);
    const ZoneCorners mirrored = Mirrored(-1, -1, 1, 1);
    const Vector2 inside{0, 0};
    const Vector2 outside{5, 5};
    // The first argument is the zone's index. Zone 0 needs the tip inside and plain corners, zone
    // 1 the tip inside and mirrored corners, and for index 2 neither matters, so even (5, 5)
    // holds.
    EXPECT_TRUE(TipZone::Holds(0, plain, inside));
    EXPECT_FALSE(TipZone::Holds(0, mirrored, inside));
    EXPECT_FALSE(TipZone::Holds(0, plain, outside));
    EXPECT_TRUE(TipZone::Holds(1, mirrored, inside));
    EXPECT_FALSE(TipZone::Holds(1, plain, inside));
    EXPECT_FALSE(TipZone::Holds(1, mirrored, outside));
    EXPECT_TRUE(TipZone::Holds(2, plain, outside));
}

TEST(CucumberSnapTest, NearnessIncludesTheBorderAndChoosesTheEye) {
    const Vector2 eye1{-1.0f, 0.0f};
    const Vector2 eye2{1.0f, 0.0f};
    struct Case {
        Vector2 slice;
        float range;
        bool eye1Covered;
        bool eye2Covered;
        CoveredEye expected;
    };
    // Range is measured on each axis separately. The slice at (-0.5, 0.5) is 0.5 away from the
    // first eye in both x and y and counts as near, although the straight distance is about 0.71.
    // A covered eye drops out of the choice, so a slice between the two goes to the other one.
    const std::vector<Case> cases = {
        {{-0.5f, 0.5f}, 0.5f, false, false, CoveredEye::First},    // exactly 0.5 on both axes
        {{-0.5f, 0.5001f}, 0.5f, false, false, CoveredEye::None},
        {{1.5f, -0.5f}, 0.5f, false, false, CoveredEye::Second},
        {{-0.1f, 0.0f}, 2.0f, false, false, CoveredEye::First},    // near both, first is nearer
        {{0.1f, 0.0f}, 2.0f, false, false, CoveredEye::Second},
        {{0.0f, 0.0f}, 2.0f, false, false, CoveredEye::Second},    // a tie goes to the second eye
        {{-1.0f, 0.0f}, 0.5f, true, false, CoveredEye::None},      // the covered eye takes no slice
        {{0.0f, 0.0f}, 2.0f, true, false, CoveredEye::Second},
        {{1.0f, 0.0f}, 0.5f, false, true, CoveredEye::None},
        {{0.0f, 0.0f}, 2.0f, false, true, CoveredEye::First},
        {{5.0f, 5.0f}, 0.5f, false, false, CoveredEye::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CucumberSnap::EyeToCover(eye1, eye2, c.slice, c.range, c.eye1Covered, c.eye2Covered), c.expected)
            << c.slice.x << ", " << c.slice.y;
    }
}

TEST(BandageBorderTest, SticksOnlyStrictlyInsideTheOffset) {
    const Vector2 patch{1.0f, 2.0f};
    EXPECT_FALSE(BandageController::IsOverTarget({1.5f, 2.0f}, patch, 0.5f));
    EXPECT_FALSE(BandageController::IsOverTarget({1.0f, 1.5f}, patch, 0.5f));
    // Also measured on each axis: 0.49 in both x and y is inside 0.5, though the straight distance
    // is about 0.69.
    EXPECT_TRUE(BandageController::IsOverTarget({1.49f, 2.49f}, patch, 0.5f));
    EXPECT_TRUE(BandageController::IsOverTarget({0.51f, 1.51f}, patch, 0.5f));
    // The slice's test on the same spot includes the border.
    EXPECT_TRUE(CucumberSnap::IsNear(patch, {1.5f, 2.5f}, 0.5f));
}

// A new SpaTutorial starts switched off at step 0 and gives no cues, so a test of the walk has to
// switch it on first.
SpaTutorial Running() {
    SpaTutorial tutorial;
    tutorial.isTutorial = true;
    return tutorial;
}

TEST(SpaTutorialTest, WalkingTheThreeToolsInOrderEndsItWithoutStoring) {
    SpaTutorial tutorial = Running();
    std::vector<std::string_view> states;
    for (int tool = 0; tool < 3; ++tool) {
        const SpaTutorial::Cue picked = tutorial.OnToolSelected(tool);
        EXPECT_TRUE(picked.hidePointer) << tool;
        EXPECT_FALSE(picked.stop) << tool;
        const SpaTutorial::Cue dropped = tutorial.OnToolDeselected();
        // Three put-downs yield only two names, because the last one returns an empty state and
        // switches the tutorial off.
        if (!dropped.pointerState.empty()) states.push_back(dropped.pointerState);
    }
    EXPECT_EQ(states, (std::vector<std::string_view>{"ShowerTutorial", "TowelTutorial"}));
    EXPECT_FALSE(tutorial.isTutorial);
}

TEST(SpaTutorialTest, AnUnexpectedToolStopsItAndAnyDropAdvances) {
    SpaTutorial early = Running();
    EXPECT_TRUE(early.OnToolSelected(2).stop);

    SpaTutorial advancing = Running();
    advancing.OnToolSelected(0);
    // The put-down moves on whatever tool it reports; the next step expects the shower.
    EXPECT_EQ(advancing.OnToolDeselected().pointerState, "ShowerTutorial");
    EXPECT_EQ(advancing.tutorialStep, 1);
    // Tool 0 was the right one a step ago. Step 1 expects tool 1, so picking tool 0 again stops
    // the tutorial.
    EXPECT_TRUE(advancing.OnToolSelected(0).stop);

    SpaTutorial off;
    EXPECT_FALSE(off.OnToolSelected(1).stop);
    EXPECT_TRUE(off.OnToolDeselected().pointerState.empty());
    EXPECT_EQ(off.tutorialStep, 0);
}

TEST(PimpleDrawTest, NeverDrawsTheLastSpriteAndTurnsWithinRange) {
    // The fixed seed feeds every run the same random numbers, so a failure can be repeated.
    std::mt19937 random(7);
    std::array<int, 5> seen{};
    for (int draw = 0; draw < 2000; ++draw) {
        const int index = PimpleDraw::SpriteIndex(random, 5);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 3);
        ++seen[static_cast<std::size_t>(index)];
        const float turn = PimpleDraw::TurnDegrees(random);
        ASSERT_GE(turn, 0.0f);
        ASSERT_LE(turn, 270.0f);
    }
    // All four allowed sprites have to turn up, so a draw that is too narrow fails as well as one
    // that reaches index 4.
    for (int index = 0; index < 4; ++index) EXPECT_GT(seen[static_cast<std::size_t>(index)], 0) << index;
    // With one sprite or none, nothing is left to draw from once the last is excluded, and the
    // answer is 0. For an empty list that is not a valid index, so a caller has to check for
    // emptiness itself.
    EXPECT_EQ(PimpleDraw::SpriteIndex(random, 1), 0);
    EXPECT_EQ(PimpleDraw::SpriteIndex(random, 0), 0);
}

}  // namespace
}  // namespace pelmora
