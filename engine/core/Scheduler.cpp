#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace pelmora {
namespace {

// Game time is a sum of frame steps; a wait that ends on a frame boundary must not miss it by
// a rounding error.
constexpr double timeTolerance = 1e-6;

}  // namespace

// The map holds bare coroutine handles, so frames still suspended must be destroyed by hand.
Scheduler::~Scheduler() {
    for (auto& [id, sequence] : sequences) sequence.coroutine.destroy();
}

// With a due time of 1.0, a clock at 0.9999995 already counts as due.
bool Scheduler::IsDue(double dueTime) const { return engine.Now() + timeTolerance >= dueTime; }

void Scheduler::ScheduleCall(Component& owner, InvokeKey key, std::function<void()> call, float seconds) {
    // A negative delay counts as zero, and even then the call waits for a RunDue pass instead of
    // running here.
    const double dueTime = engine.Now() + std::max(0.0f, seconds);
    calls.emplace(nextOrder++, DelayedCall{&owner, key, std::move(call), dueTime});
}

void Scheduler::CancelCalls(const Component& owner, const InvokeKey* key) {
    std::erase_if(calls, [&](const auto& entry) {
        return entry.second.owner == &owner && (!key || entry.second.key == *key);
    });
}

bool Scheduler::HasCalls(const Component& owner, const InvokeKey* key) const {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& entry) {
        return entry.second.owner == &owner && (!key || entry.second.key == *key);
    });
}

SequenceHandle Scheduler::StartSequence(Component& owner, Sequence sequence) {
    Sequence::Handle coroutine = sequence.Release();
    if (!coroutine) return {};
    const std::uint64_t id = nextOrder++;
    sequences.emplace(id, RunningSequence{.owner = &owner, .coroutine = coroutine});
    // The entry is stored before this step because Step finds it by id. If the sequence ends
    // within the step, the returned handle is already stale.
    Step(id);
    return SequenceHandle{id};
}

void Scheduler::StopSequence(const Component& owner, SequenceHandle handle) {
    const auto entry = sequences.find(handle.id);
    if (entry == sequences.end() || entry->second.owner != &owner) return;
    Stop(entry);
}

void Scheduler::StopSequences(const Component& owner) {
    for (auto entry = sequences.begin(); entry != sequences.end();) {
        // Stop may erase the current entry, so the next iterator is taken first; erasing from a
        // map leaves the others valid.
        const auto next = std::next(entry);
        if (entry->second.owner == &owner) Stop(entry);
        entry = next;
    }
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    const auto entry = sequences.find(handle.id);
    // A sequence that stopped itself in mid-step stays in the map until the step returns, but no
    // longer counts as running.
    return entry != sequences.end() && !entry->second.isStopRequested;
}

void Scheduler::CancelAll(const Component& owner) {
    CancelCalls(owner, nullptr);
    StopSequences(owner);
}

void Scheduler::Stop(std::map<std::uint64_t, RunningSequence>::iterator entry) {
    // A sequence stopping itself is still on the stack: free it once its step returns.
    if (entry->second.isStepping) {
        entry->second.isStopRequested = true;
        return;
    }
    Finish(entry);
}

void Scheduler::Finish(std::map<std::uint64_t, RunningSequence>::iterator entry) {
    entry->second.coroutine.destroy();
    sequences.erase(entry);
}

void Scheduler::Step(std::uint64_t id) {
    const auto entry = sequences.find(id);
    if (entry == sequences.end()) return;
    RunningSequence& sequence = entry->second;
    Sequence::promise_type& promise = sequence.coroutine.promise();
    // Cleared so that a suspension that sets no wait is not mistaken for the previous one.
    promise.wait = SequenceWait::None;
    // While this is set, Stop only records a request, so the entry and promise are still there
    // when resume returns.
    sequence.isStepping = true;
    sequence.coroutine.resume();
    sequence.isStepping = false;

    if (promise.failure) {
        // A sequence that throws ends there.
        const std::exception_ptr failure = promise.failure;
        // Owner and failure are copied out first, since Finish frees both the promise and the
        // entry.
        Component& owner = *sequence.owner;
        Finish(entry);
        engine.RunGuarded(owner, "sequence step", [&failure] { std::rethrow_exception(failure); });
        return;
    }
    if (sequence.isStopRequested || sequence.coroutine.done()) {
        Finish(entry);
        return;
    }
    sequence.waitOrder = nextOrder++;
    switch (promise.wait) {
        case SequenceWait::Seconds:
            sequence.dueTime = engine.Now() + std::max(0.0f, promise.waitSeconds);
            break;
        case SequenceWait::EndOfFrame:
            sequence.dueTime = engine.Now();
            break;
        case SequenceWait::NextFrame:
        case SequenceWait::None:
            // An awaitable that is not ours suspends like a one-frame wait rather than forever.
            promise.wait = SequenceWait::NextFrame;
            sequence.dueTime = engine.Now();
            // A wait begun in frame 10 resumes once the frame count reaches 11; the due time then
            // serves only for sorting.
            sequence.resumeFrame = engine.FrameCount() + 1;
            break;
    }
}

void Scheduler::RunDue() {
    const std::uint64_t scheduledBefore = nextOrder;
    // The list of the last pass lends its storage; a pass run from inside one makes its own.
    std::vector<DueEntry> due = std::move(dueStorage);
    due.clear();
    for (const auto& [id, call] : calls) {
        if (id < scheduledBefore && IsDue(call.dueTime) && !call.owner->GetSceneObject().IsDestroyed()) {
            due.push_back({call.dueTime, id, true, id});
        }
    }
    for (const auto& [id, sequence] : sequences) {
        if (sequence.isStepping || sequence.isStopRequested || sequence.waitOrder >= scheduledBefore) continue;
        if (sequence.owner->GetSceneObject().IsDestroyed()) continue;
        const SequenceWait wait = sequence.coroutine.promise().wait;
        const bool isDue = (wait == SequenceWait::Seconds && IsDue(sequence.dueTime)) ||
                           (wait == SequenceWait::NextFrame && engine.FrameCount() >= sequence.resumeFrame);
        if (isDue) due.push_back({sequence.dueTime, sequence.waitOrder, false, id});
    }
    std::sort(due.begin(), due.end(), [](const DueEntry& left, const DueEntry& right) {
        return left.dueTime != right.dueTime ? left.dueTime < right.dueTime : left.order < right.order;
    });

    for (const DueEntry& entry : due) {
        if (entry.isCall) {
            const auto found = calls.find(entry.id);
            if (found == calls.end()) continue;
            // Off the list before it runs, so the call may schedule itself again.
            DelayedCall call = std::move(found->second);
            calls.erase(found);
            engine.RunGuarded(*call.owner, "delayed call", call.call);
        } else {
            const auto found = sequences.find(entry.id);
            // Skip one that was stopped, or restarted its wait, since the list was made.
            if (found == sequences.end() || found->second.waitOrder != entry.order || found->second.isStopRequested) continue;
            Step(entry.id);
        }
    }
    dueStorage = std::move(due);
}

void Scheduler::RunEndOfFrame() {
    const std::uint64_t scheduledBefore = nextOrder;
    std::vector<std::uint64_t> waiting;
    for (const auto& [id, sequence] : sequences) {
        if (!sequence.isStepping && !sequence.isStopRequested && sequence.waitOrder < scheduledBefore &&
            sequence.coroutine.promise().wait == SequenceWait::EndOfFrame &&
            !sequence.owner->GetSceneObject().IsDestroyed()) {
            waiting.push_back(id);
        }
    }
    // The list is fixed before the first step, so a sequence that waits for the end of the frame
    // again is not resumed twice in this pass. Sequences resume in the order they were started, as
    // the map is sorted by id.
    for (const std::uint64_t id : waiting) {
        const auto found = sequences.find(id);
        if (found == sequences.end() || found->second.isStopRequested ||
            found->second.waitOrder >= scheduledBefore) continue;
        Step(id);
    }
}

}  // namespace pelmora
