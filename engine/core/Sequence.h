#pragma once
// Timed sequences: coroutines that read top to bottom like the steps they implement.
//
//   Sequence MenuManager::HidePopUp(SceneObject& popUp) {
//       ...
//       co_await WaitSeconds(1.2f);
//       popUp.SetActive(false);
//   }
//   StartSequence(HidePopUp(popUp));
//
// A Sequence does nothing until a component starts it; from then on the component owns it and
// the engine resumes it on game time. Waits: WaitSeconds (resumes on the first frame whose game
// time is at or after the end of the wait), EndOfFrame (after this frame's render), NextFrame
// (after the next frame's updates).

#include <cstdint>
#include <exception>

#include "engine/core/Portability.h"

namespace pelmora {

enum class SequenceWait { None, Seconds, EndOfFrame, NextFrame };

class Sequence {
public:
    struct promise_type {
        // g++ 12 would otherwise build the promise from the coroutine's first argument.
        promise_type() = default;

        Sequence get_return_object() { return Sequence(portable::coroutine_handle<promise_type>::from_promise(*this)); }
        portable::suspend_always initial_suspend() noexcept { return {}; }
        portable::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        SequenceWait wait = SequenceWait::None;
        float waitSeconds = 0.0f;
        std::exception_ptr failure;
    };
    using Handle = portable::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // A sequence never started is dropped without running a step.
    ~Sequence();

    // Hands the coroutine over to its runner; the Sequence is empty afterwards.
    Handle Release() {
        Handle released = handle;
        handle = nullptr;
        return released;
    }

private:
    explicit Sequence(Handle coroutine) : handle(coroutine) {}
    Handle handle;
};

// The id of a started sequence. A handle whose sequence has ended or was stopped is inert.
struct SequenceHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

class WaitSeconds {
public:
    explicit WaitSeconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle sequence) const noexcept {
        sequence.promise().wait = SequenceWait::Seconds;
        sequence.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}

private:
    float seconds;
};

// The waits that end at a point of a frame rather than after a time.
class FrameWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle sequence) const noexcept { sequence.promise().wait = kind; }
    void await_resume() const noexcept {}

protected:
    explicit FrameWait(SequenceWait waitKind) : kind(waitKind) {}

private:
    SequenceWait kind;
};

class EndOfFrame : public FrameWait {
public:
    EndOfFrame() : FrameWait(SequenceWait::EndOfFrame) {}
};

class NextFrame : public FrameWait {
public:
    NextFrame() : FrameWait(SequenceWait::NextFrame) {}
};

}  // namespace pelmora
