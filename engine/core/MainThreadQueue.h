#pragma once
// The one crossing from other threads (advertising SDK, host bridge) into game code: work posted
// here runs on the main loop, at the start of the next frame, before any frame update.

#include <functional>
#include <mutex>
#include <vector>

namespace pelmora {

class MainThreadQueue {
public:
    static MainThreadQueue& Shared();

    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next drain.
    // Each item goes through `runner` (the engine passes its error boundary), so one failing
    // item cannot drop the events queued behind it.
    void Drain(const std::function<void(const std::function<void()>&)>& runner);
    void Drain();
    bool IsEmpty() const;
    // Drops pending work without running it (the process or the test is ending).
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace pelmora
