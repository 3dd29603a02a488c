/*
 * Checks how animation clips, animator states and bool parameters behave frame by frame. An
 * animator gets its states through AddState, then Play or a bool change picks one, and each
 * harness step moves its time on, writes the tracks into the scene objects and sends due events by
 * name to a component on the same object. The first frame after a change of state shows time zero,
 * so 0.5 s at 60 frames per second is reached on frame 31. The clip test at the end samples clips
 * directly, without an animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPresets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Stands in for the scripts that animation events call (SwapDone on the tool holders).
class EventLog : public Component {
public:
    std::vector<std::string> calls;
    std::vector<double> times;
    // When set, SwapDone plays this state from inside the event, while the animator is still
    // handling the old clip. Empty means that calls are only recorded.
    std::string playOnSwap;

    void SwapDone() {
        calls.push_back("SwapDone");
        times.push_back(Time::Now());
        // The animator is looked up on the same object, so a test that sets playOnSwap must add
        // one there too.
        if (!playOnSwap.empty()) GetComponent<Animator>()->Play(playOnSwap);
    }
    void Tick() { calls.push_back("Tick"); }

    // Ties the names used in clip events to these methods. The strings must match those given to
    // Event.
    PELMORA_MESSAGES(EventLog, Component, {"SwapDone", &EventLog::SwapDone}, {"Tick", &EventLog::Tick})
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : object(harness.GetEngine().ActiveScene().CreateObject("ContainerHolder")) {
        // Added only where the harness has none, so there is a single system to advance the
        // animators.
        if (!harness.GetEngine().GetSystem<AnimationSystem>()) harness.GetEngine().AddSystem<AnimationSystem>();
    }

    // Must stay declared before object, because members are initialised in this order and the
    // reference comes from the harness's scene.
    Harness harness;
    SceneObject& object;
};

TEST_F(AnimatorTest, AnEventFiresOnceAtItsTimeAndOnEveryLoop) {
    EventLog& log = object.AddComponent<EventLog>();
    Animator& animator = object.AddComponent<Animator>();
    AnimationClip swap("SwapHolders");
    // The empty path means the animator's own object. The event sits on the very end of the clip,
    // so this also checks that an event at the last moment is not lost.
    swap.Position("", {{0.0f, {0, 0, 0}}, {0.5f, {-10, 0, 0}}}).Event(0.5f, "SwapDone");
    AnimationClip pulse("Pulse", ClipWrap::Loop);
    // The clip has no tracks, so its one-second loop is set by hand.
    pulse.duration = 1.0f;
    pulse.Event(0.25f, "Tick");
    // The first state added is the default, so Idle goes first to keep the object still until Play
    // is called.
    animator.AddState("Idle", AnimationClip("Idle"));
    animator.AddState("SwapHolders", swap);
    animator.AddState("Pulse", pulse);

    // The first frame shows the clip's start; 30 frames later it is 0.5 s in.
    animator.Play("SwapHolders");
    // Frame 30 shows 29/60 = 0.483 s, so the object is near x = -9.67 and the event is not due
    // yet.
    harness.StepFrames(30);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_GT(object.GetTransform().LocalPosition().x, -10.0f);
    harness.StepFrames(1);
    ASSERT_EQ(log.calls, std::vector<std::string>{"SwapDone"});
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, -10.0f);
    // Two more seconds pass beyond the end: a clip that does not loop must not repeat its event.
    harness.StepSeconds(2.0);
    EXPECT_EQ(log.calls.size(), 1u);

    // Played again, it runs again from its start.
    animator.Play("SwapHolders");
    harness.StepFrames(31);
    EXPECT_EQ(log.calls.size(), 2u);

    log.calls.clear();
    animator.Play("Pulse");
    harness.StepSeconds(2.5);  // crosses 0.25, 1.25 and 2.25
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Tick", "Tick", "Tick"}));

    // One long frame that spans several loops still fires once per loop.
    log.calls.clear();
    animator.Play("Pulse");
    // This frame puts the replayed clip at time zero, so the single 3 s advance crosses 0.25, 1.25
    // and 2.25.
    harness.StepFrames(1);
    animator.Advance(3.0f);
    EXPECT_EQ(log.calls.size(), 3u);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsTheOldClipsEvents) {
    EventLog& log = object.AddComponent<EventLog>();
    log.playOnSwap = "Idle";
    Animator& animator = object.AddComponent<Animator>();
    AnimationClip swap("SwapHolders");
    // Both events are due in the same frame. The SwapDone handler changes the state, so the Tick
    // behind it in the old clip must not be sent.
    swap.Event(0.1f, "SwapDone").Event(0.1f, "Tick");
    animator.AddState("Idle", AnimationClip("Idle"));
    animator.AddState("SwapHolders", swap);
    animator.Play("SwapHolders");
    harness.StepSeconds(0.5);
    EXPECT_EQ(log.calls, std::vector<std::string>{"SwapDone"});
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, TheBoolParameterOpensAndClosesAPopUp) {
    const CanvasGroup& group = object.AddComponent<CanvasGroup>();
    const float& alpha = group.alpha;
    Animator& animator = object.AddComponent<Animator>();
    // A single opening clip serves both ways: Open goes from scale 0.8 and alpha 0 to full size in
    // 0.25 s, and Closed takes the same way back.
    AnimationPresets::AddOpenClose(animator, AnimationPresets::PopUpOpening(AlphaOf<CanvasGroup>(), 0.25f));
    harness.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Closed"));
    EXPECT_FALSE(animator.GetBool("IsOpen"));

    animator.SetBool("IsOpen", true);
    harness.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    harness.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(animator.HasCurrentClipEnded());

    animator.SetBool("IsOpen", false);
    harness.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Closed"));
    harness.StepFrames(7);  // about half way back
    // Seven frames after the start of closing make 7/60 = 0.117 s of 0.25 s. A straight line would
    // give a scale of about 0.907, and the bounds leave room on both sides.
    EXPECT_GT(object.GetTransform().LocalScale().x, 0.85f);
    EXPECT_LT(object.GetTransform().LocalScale().x, 0.95f);
    harness.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);

    // An ended clip no longer writes, so code may place the object afterwards.
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(AnimatorTest, ReactivationStartsOverInTheDefaultStateAndKeepsParameters) {
    Animator& animator = object.AddComponent<Animator>();
    AnimationClip blink("Blink", ClipWrap::Loop);
    // The object is shown from 0.8 s until 0.9 s. The length is set past the last key, so it stays
    // hidden for the rest of each one-second round.
    blink.Active("EyesClosed", {{0.0f, false}, {0.8f, true}, {0.9f, false}}).duration = 1.0f;
    SceneObject& eyes = object.CreateChild("EyesClosed");
    animator.AddState("Blink", blink);
    animator.AddState("Idle", AnimationClip("Idle"));
    animator.AddBool("IsTired", true);

    // Blink plays without a Play call because it was added first. 51 frames reach 50/60 = 0.833 s,
    // inside the shown span, and the next six reach 0.933 s, past it.
    harness.StepSeconds(0.85);
    EXPECT_TRUE(eyes.ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(eyes.ActiveSelf());

    animator.Play("Idle");
    harness.StepFrames(1);
    // Switching off and on again returns the animator from Idle to its default state, while the
    // bool set through AddBool survives.
    object.SetActive(false);
    object.SetActive(true);
    harness.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Blink"));
    EXPECT_TRUE(animator.GetBool("IsTired"));

    // A disabled animator stands still.
    harness.StepFrames(1);
    animator.SetEnabled(false);
    harness.StepSeconds(2.0);
    // The frame after reactivation was time zero and the next one added 1/60 s. The two disabled
    // seconds must leave exactly that value.
    EXPECT_FLOAT_EQ(animator.CurrentStateTime(), 1.0f / 60.0f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreRefusedWithALogLine) {
    Animator& animator = object.AddComponent<Animator>();
    animator.AddState("Idle", AnimationClip("Idle"));
    harness.StepFrames(1);
    // No state has this name, so the animator has to stay in Idle and log an error.
    animator.Play("Arive");
    // Setting an unknown parameter does not create it, so reading it afterwards still gives false.
    animator.SetBool("IsOpen", true);
    harness.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "ContainerHolder: no state \"Arive\""));
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Warning, "no parameter \"IsOpen\""));
}

TEST(AnimationClipTest, TracksInterpolateAndReverse) {
    AnimationClip slide = AnimationPresets::Slide("In", "Panel", {0, 0, 0}, {4, 2, 0}, 2.0f);
    slide.Active("Panel/Hint", {{0.0f, false}, {1.5f, true}});
    const std::vector<Keyframe<Vector3>> keys{{0.0f, {0, 0, 0}}, {2.0f, {4, 2, 0}}};
    // Times outside the keys give the nearest end value. At 0.5 s, a quarter of the way, the
    // result is a quarter of (4, 2, 0).
    EXPECT_EQ(AnimationClip::ValueAt(keys, -1.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(AnimationClip::ValueAt(keys, 0.5f), (Vector3{1, 0.5f, 0}));
    EXPECT_EQ(AnimationClip::ValueAt(keys, 3.0f), (Vector3{4, 2, 0}));
    EXPECT_FLOAT_EQ(slide.Length(), 2.0f);

    Harness harness;
    SceneObject& root = harness.GetEngine().ActiveScene().CreateObject("Root");
    SceneObject& panel = root.CreateChild("Panel");
    SceneObject& hint = panel.CreateChild("Hint");
    // Reversed at time t shows what the original shows at 2 - t, for movement and visibility
    // alike.
    const AnimationClip back = slide.Reversed("Out");
    struct Case {
        float time;
        Vector3 position;
        bool isHintShown;
    };
    // The middle cases lie on both sides of the hint's switch. 0.4 s maps to 1.6 s, past the key
    // at 1.5, so x = 4 * 0.8 = 3.2 and the hint shows. 0.6 s maps to 1.4 s, so x = 2.8 and it is
    // hidden.
    for (const Case& test : {Case{0.0f, {4, 2, 0}, true}, Case{0.4f, {3.2f, 1.6f, 0}, true},
                             Case{0.6f, {2.8f, 1.4f, 0}, false}, Case{2.0f, {0, 0, 0}, false}}) {
        back.Sample(root, test.time);
        EXPECT_NEAR(panel.GetTransform().LocalPosition().x, test.position.x, 1e-5f) << test.time;
        EXPECT_NEAR(panel.GetTransform().LocalPosition().y, test.position.y, 1e-5f) << test.time;
        EXPECT_EQ(hint.ActiveSelf(), test.isHintShown) << test.time;
    }
}

}  // namespace
}  // namespace pelmora
