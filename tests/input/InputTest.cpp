/*
 * Checks how injected pointer and key events become the state a frame sees. Injecting only queues
 * an event; stepping the harness by a frame applies it, so each check follows a step. The
 * went-down and went-up answers hold for a single frame, while the held state lasts from press to
 * release.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

TEST(InputTest, APressAndItsReleaseQueuedTogetherLandInTwoFrames) {
    Harness harness;
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerMove({30, 40});
    Input::InjectPointerUp({50, 60});
    harness.StepFrames(1);
    // The queue is cut at the release: the press and the move to 30, 40 belong to this frame, the
    // release and its 50, 60 to the next. Were all three applied at once, the game would never see
    // the pointer held.
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40})) << "moves in the press's frame apply with it";
    harness.StepFrames(1);
    EXPECT_FALSE(Input::PointerWentDown());
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{50, 60}));
    harness.StepFrames(1);
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST(InputTest, KeysAreNamedInAnyCaseAndTheBackKeyIsEscape) {
    Harness harness;
    Input::InjectKeyDown("B");
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("b"));
    EXPECT_TRUE(Input::GetKey("B"));
    harness.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("b")) << "down only in its own frame";
    EXPECT_TRUE(Input::GetKey("b"));

    // Releases the key that was pressed as "B", so both spellings must lead to the same key.
    Input::InjectKeyUp("b");
    Input::InjectKeyDown("Escape");
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("b"));
    EXPECT_TRUE(Input::BackKeyDown());
    Input::InjectKeyUp("escape");
    harness.StepFrames(1);
    EXPECT_TRUE(Input::BackKeyUp());
    EXPECT_FALSE(Input::GetKey("escape"));
}

TEST(InputTest, AReleaseWithoutAPressIsIgnored) {
    Harness harness;
    Input::InjectPointerUp({5, 5});
    harness.StepFrames(1);
    EXPECT_FALSE(Input::PointerWentUp());
}

}  // namespace
}  // namespace pelmora
