#pragma once
// Delayed calls and timed sequences of every component, run on game time. Each entry belongs to
// one component: cancelling that component's entries (when it is destroyed) frees them, so
// nothing is ever resumed on freed memory.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Sequence.h"

namespace pelmora {

class Component;
class Engine;

// Identifies the method of a delayed call so it can be cancelled or asked about.
class InvokeKey {
public:
    template <class T>
    static InvokeKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(Bytes), "member function pointer larger than expected");
        InvokeKey key(typeid(T));
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    bool operator==(const InvokeKey&) const = default;

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    explicit InvokeKey(const std::type_info& methodClass) : type(methodClass) {}
    std::type_index type;
    Bytes bytes{};
};

class Scheduler {
public:
    explicit Scheduler(Engine& owner) : engine(owner) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs `call` in the first timer phase whose game time is at or after now + seconds.
    void ScheduleCall(Component& owner, InvokeKey key, std::function<void()> call, float seconds);
    // Cancels the owner's pending calls of `key` (every call when key is null).
    void CancelCalls(const Component& owner, const InvokeKey* key);
    bool HasCalls(const Component& owner, const InvokeKey* key) const;

    // Runs the sequence's first step now, then keeps it until it ends or is stopped.
    SequenceHandle StartSequence(Component& owner, Sequence sequence);
    // Stops the sequence if it is still running and belongs to owner; a stale handle does nothing.
    void StopSequence(const Component& owner, SequenceHandle handle);
    void StopSequences(const Component& owner);
    bool IsRunning(SequenceHandle handle) const;

    // Everything the owner scheduled: its calls and its sequences.
    void CancelAll(const Component& owner);

    // Due calls and due sequence resumptions, in order of due time, then of scheduling.
    // Anything scheduled while this runs waits for the next frame.
    void RunDue();
    // Sequences waiting for the end of this frame.
    void RunEndOfFrame();

    std::size_t PendingCalls() const { return calls.size(); }
    std::size_t RunningSequences() const { return sequences.size(); }

private:
    struct DelayedCall {
        Component* owner;
        InvokeKey key;
        std::function<void()> call;
        double dueTime;
    };
    struct DueEntry {
        double dueTime;
        std::uint64_t order;
        bool isCall;
        std::uint64_t id;
    };
    struct RunningSequence {
        Component* owner;
        Sequence::Handle coroutine;
        double dueTime = 0.0;
        std::uint64_t waitOrder = 0;  // when it began waiting, for fair ordering
        int resumeFrame = 0;
        bool isStepping = false;
        bool isStopRequested = false;
    };

    void Step(std::uint64_t id);
    void Finish(std::map<std::uint64_t, RunningSequence>::iterator entry);
    void Stop(std::map<std::uint64_t, RunningSequence>::iterator entry);
    bool IsDue(double dueTime) const;

    Engine& engine;
    std::uint64_t nextOrder = 1;
    // Node-based maps: a step may start or stop other entries without moving this one.
    std::map<std::uint64_t, DelayedCall> calls;
    std::map<std::uint64_t, RunningSequence> sequences;
    // What RunDue found due, kept between frames so a frame with timers running allocates nothing.
    std::vector<DueEntry> dueStorage;
};

}  // namespace pelmora
