#pragma once
// Where game time comes from. The engine advances the clock once per frame and reads Now().

namespace pelmora {

class Clock {
public:
    virtual ~Clock() = default;
    // Moves to the time of the next frame.
    virtual void Advance() = 0;
    // Seconds of game time since the clock started; never decreases.
    virtual double Now() const = 0;
    // A clock that moves a fixed step a frame, whatever the time it took: work on other threads
    // never keeps up with it, so code that polls such work waits for it instead.
    virtual bool IsSimulated() const { return false; }
};

}  // namespace pelmora
