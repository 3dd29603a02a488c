// Delayed calls and timed sequences on game time, their order within the frame, and their
// cancellation when the component or its object goes away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

using Events = std::vector<std::string>;

// Adds the current frame number, so "fire@150" says both what ran and when.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// Marks the system phases of every frame, so that entries written by components can be placed
// between them. It holds a reference, so the list has to outlive the system.
class PhaseRecorder : public EngineSystem {
public:
    explicit PhaseRecorder(Events& record) : events(record) {}
    void AfterUpdate(Engine&) override { events.push_back(At("animate")); }
    void Render(Engine&) override { events.push_back(At("render")); }
    void EndOfFrame(Engine&) override { events.push_back(At("system-end")); }

private:
    Events& events;
};

// Supplies the delayed calls and the sequences under test. They write through events, so the
// pointer must be set before the first of them runs.
class Timed : public Component {
public:
    Events* events = nullptr;
    int blinks = 0;
    bool recordUpdates = false;

    void Update() override {
        if (recordUpdates) events->push_back(At("update"));
    }
    void Fire() { events->push_back(At("fire")); }
    void Other() { events->push_back(At("other")); }
    // Stops itself before scheduling again, as a self-renewing timer must.
    void Blink() {
        ++blinks;
        // Asks for the next call 0.2 s from now out of the current one. Nothing here limits the
        // chain, so it goes on until it is cancelled.
        Invoke(&Timed::Blink, 0.2f);
    }

    // Each wait counts from the end of the one before it. At 60 frames a second 0.1 s ends in
    // frame 6 and another 0.2 s in frame 18; EndOfFrame resumes in that same frame, NextFrame in
    // 19.
    Sequence Steps() {
        events->push_back(At("begin"));
        co_await WaitSeconds(0.1f);
        events->push_back(At("after 0.1"));
        co_await WaitSeconds(0.2f);
        events->push_back(At("after 0.3"));
        co_await EndOfFrame();
        events->push_back(At("end of frame"));
        co_await NextFrame();
        events->push_back(At("next frame"));
    }
    // The label is taken by value because the coroutine lives on after the calling statement; a
    // reference to a temporary string would dangle once the first wait suspends.
    Sequence WaitThenRecord(float seconds, std::string label) {
        co_await WaitSeconds(seconds);
        events->push_back(At(label));
    }
    // Stops every sequence of its component, itself included, in the middle of a step.
    Sequence StopEverythingThenWait() {
        co_await NextFrame();
        // The running step is not cut off: it continues to its next co_await and is not resumed
        // from there.
        StopAllSequences();
        events->push_back(At("rest of the step"));
        co_await NextFrame();
        events->push_back(At("never"));
    }
    Sequence FailAfterOneFrame() {
        co_await NextFrame();
        events->push_back(At("before failure"));
        // Thrown after a wait, so it surfaces when the scheduler resumes the sequence and not in
        // the code that started it.
        throw EngineError("malformed reference");
        co_await NextFrame();
        events->push_back(At("never"));
    }
};

class TimersTest : public ::testing::Test {
protected:
    Timed& AddTimed(const std::string& name) {
        auto& timed = harness.GetEngine().ActiveScene().CreateObject(name).AddComponent<Timed>();
        timed.events = &events;
        return timed;
    }

    // Declared before the harness: teardown hooks still record into it.
    Events events;
    Harness harness;
};

TEST_F(TimersTest, DelayFiresOnTheFirstFrameAtOrAfterItsTime) {
    Timed& timed = AddTimed("PreloadScript");
    // 2.5 s at 60 frames a second is 150 frames, so frame 149 must still be silent.
    timed.Invoke(&Timed::Fire, 2.5f);
    EXPECT_TRUE(timed.IsInvoking(&Timed::Fire));
    harness.StepFrames(149);
    EXPECT_TRUE(events.empty());
    harness.StepFrames(1);
    EXPECT_EQ(events, Events{"fire@150"});
    EXPECT_FALSE(timed.IsInvoking());

    // Off the 60 fps grid: 0.21 s from frame 150 is due at 2.71 s, reached by frame 163.
    timed.Invoke(&Timed::Fire, 0.21f);
    harness.StepFrames(13);
    EXPECT_EQ(events.back(), "fire@163");
}

TEST_F(TimersTest, SequenceWaitsChainAndKeepTheirPlaceInTheFrame) {
    harness.GetEngine().AddSystem<PhaseRecorder>(events);
    Timed& timed = AddTimed("Blinker");
    timed.StartSequence(timed.Steps());
    // The first step runs at once, in frame 0, before a single frame has been stepped.
    EXPECT_EQ(events, Events{"begin@0"});
    harness.StepFrames(19);

    const Events expectedSteps = {"after 0.1@6", "after 0.3@18", "end of frame@18", "next frame@19"};
    Events steps;
    for (const std::string& event : events) {
        // Leaves out "begin" and the recorder's phase marks.
        if (event.starts_with("after") || event.starts_with("end of") || event.starts_with("next")) steps.push_back(event);
    }
    EXPECT_EQ(steps, expectedSteps);

    // Within frame 18: timers after updates, before animations; end-of-frame after render.
    const auto position = [&](const std::string& event) { return std::find(events.begin(), events.end(), event); };
    EXPECT_LT(position("after 0.3@18"), position("animate@18"));
    EXPECT_LT(position("render@18"), position("end of frame@18"));
    EXPECT_LT(position("end of frame@18"), position("system-end@18"));
}

TEST_F(TimersTest, DelayedCallRunsAfterTheUpdatesOfItsFrame) {
    Timed& timed = AddTimed("Timed");
    timed.recordUpdates = true;
    // Due exactly at frame 1. It still comes behind that frame's update, since timers run after
    // the update pass.
    timed.Invoke(&Timed::Fire, 1.0f / 60.0f);
    harness.StepFrames(1);
    EXPECT_EQ(events, (Events{"update@1", "fire@1"}));
}

TEST_F(TimersTest, SelfRenewingCallAndSelectiveCancel) {
    Timed& timed = AddTimed("SpaSalonController");
    timed.Invoke(&Timed::Blink, 0.2f);
    timed.Invoke(&Timed::Other, 0.5f);
    harness.StepSeconds(1.0);
    // Frames 12, 24, 36, 48 and 60 give five calls within the second.
    EXPECT_EQ(timed.blinks, 5);
    EXPECT_TRUE(timed.IsInvoking(&Timed::Blink));

    timed.Invoke(&Timed::Fire, 0.1f);
    // Cancels by method, so the pending Fire is untouched: 0.1 s from frame 60 brings it in frame
    // 66.
    timed.CancelInvoke(&Timed::Blink);
    EXPECT_FALSE(timed.IsInvoking(&Timed::Blink));
    EXPECT_TRUE(timed.IsInvoking(&Timed::Fire));
    harness.StepSeconds(1.0);
    EXPECT_EQ(timed.blinks, 5);
    EXPECT_EQ(events, (Events{"other@30", "fire@66"}));
}

TEST_F(TimersTest, DestroyedComponentIsNeverResumedAndItsHandlesGoInert) {
    Timed& doomed = AddTimed("PopUp");
    Timed& survivor = AddTimed("Canvas");
    const SequenceHandle handle = doomed.StartSequence(doomed.WaitThenRecord(1.0f, "resumed"));
    doomed.Invoke(&Timed::Fire, 1.0f);
    harness.StepFrames(10);
    harness.GetEngine().Destroy(doomed.GetSceneObject());
    // The removal waits for the end of a frame, so one more has to run before both counts can be
    // zero.
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().GetScheduler().RunningSequences(), 0u);
    EXPECT_EQ(harness.GetEngine().GetScheduler().PendingCalls(), 0u);

    // The stale handle names nothing any more, on any component.
    EXPECT_FALSE(survivor.IsSequenceRunning(handle));
    survivor.StopSequence(handle);
    const SequenceHandle later = survivor.StartSequence(survivor.WaitThenRecord(0.5f, "survivor"));
    // Tried again now that a newer sequence is running: if the stale handle matched it, the wrong
    // sequence would be stopped.
    survivor.StopSequence(handle);
    harness.StepSeconds(2.0);
    // Started in frame 11 with 30 frames to wait, hence 41.
    EXPECT_EQ(events, Events{"survivor@41"});
    EXPECT_FALSE(survivor.IsSequenceRunning(later));
}

TEST_F(TimersTest, StopAndDeactivationEndSequencesButNotDelayedCalls) {
    Timed& timed = AddTimed("Holder");
    const SequenceHandle stopped = timed.StartSequence(timed.WaitThenRecord(0.5f, "stopped"));
    timed.StartSequence(timed.WaitThenRecord(0.5f, "deactivated"));
    timed.Invoke(&Timed::Fire, 0.5f);
    timed.StopSequence(stopped);
    EXPECT_FALSE(timed.IsSequenceRunning(stopped));
    // Deactivation ends the second sequence but leaves the delayed call pending, so Fire alone
    // arrives, in frame 30.
    timed.GetSceneObject().SetActive(false);
    harness.StepSeconds(1.0);
    EXPECT_EQ(events, Events{"fire@30"});

    // A sequence cannot start on an inactive object.
    EXPECT_FALSE(timed.StartSequence(timed.WaitThenRecord(0.1f, "refused")).IsValid());
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "StartSequence refused on Holder"));
}

TEST_F(TimersTest, SequenceStoppingItselfFinishesItsStepAndEnds) {
    Timed& timed = AddTimed("Holder");
    const SequenceHandle self = timed.StartSequence(timed.StopEverythingThenWait());
    const SequenceHandle sibling = timed.StartSequence(timed.WaitThenRecord(0.5f, "sibling"));
    harness.StepSeconds(1.0);
    // The sibling was due in frame 30 but was stopped in frame 1 along with the sequence that made
    // the call.
    EXPECT_EQ(events, Events{"rest of the step@1"});
    EXPECT_FALSE(timed.IsSequenceRunning(self));
    EXPECT_FALSE(timed.IsSequenceRunning(sibling));
    EXPECT_EQ(harness.GetEngine().GetScheduler().RunningSequences(), 0u);
}

TEST_F(TimersTest, ThrowingSequenceEndsThereAndIsCounted) {
    Timed& timed = AddTimed("FinalScreen");
    const SequenceHandle handle = timed.StartSequence(timed.FailAfterOneFrame());
    // Four frames follow the failure in frame 1, enough to show a sequence that was wrongly
    // resumed after its throw.
    harness.StepFrames(5);
    EXPECT_EQ(events, Events{"before failure@1"});
    EXPECT_FALSE(timed.IsSequenceRunning(handle));
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "sequence step failed on FinalScreen (Timed): malformed reference"));
}

}  // namespace
}  // namespace pelmora
