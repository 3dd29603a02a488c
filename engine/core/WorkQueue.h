#pragma once
// One thread, started with the queue and kept for its life, that runs posted work in order.
// Posting never waits, so the main loop (a browser's above all, which must never block) hands
// work over and polls IsIdle() for its end; WaitUntilIdle is for tools and tests.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pelmora {

class WorkQueue {
public:
    // The name goes into the log line of a piece of work that throws.
    explicit WorkQueue(std::string name);
    // Runs what is still queued, then stops.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // The game's one queue for small background jobs (decoding sounds, freeing images).
    static WorkQueue& Background();

    void Post(std::function<void()> work);
    bool IsIdle() const;
    // Blocks until everything posted so far has run.
    void WaitUntilIdle();

private:
    void Run();

    const std::string name;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> pending;
    bool isRunningWork = false;
    bool isStopping = false;
    // Last, so it starts once everything it reads is in place.
    std::thread worker;
};

}  // namespace pelmora
