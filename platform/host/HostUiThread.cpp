/*
 * Runs posted work one piece at a time on a single worker thread, with one mutex guarding the
 * queue and flags and one condition variable waking both the worker and those waiting for idle.
 */
#include "platform/host/HostUiThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace pelmora {

// The worker is the last member declared, so the mutex, queue and flags exist before Run touches
// them.
HostUiThread::HostUiThread() : worker([this] { Run(); }) {}

HostUiThread::~HostUiThread() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    worker.join();
}

void HostUiThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(work));
    }
    changed.notify_all();
}

// Not to be called from posted work: that work counts as running until it returns, so the wait
// would never end.
void HostUiThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return pending.empty() && !isRunningWork; });
}

void HostUiThread::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isStopping || !pending.empty(); });
        // Reached with an empty queue only when stopping, so work queued before the stop still
        // runs.
        if (pending.empty()) return;
        std::function<void()> work = std::move(pending.front());
        pending.pop_front();
        // Set under the same lock as the pop, so a waiter cannot see an empty queue and take it
        // for idle while this piece has yet to run.
        isRunningWork = true;
        // Unlocked while the work runs, so it can call Post itself without deadlock.
        lock.unlock();
        // A failing piece of work must not take the interface thread down with it.
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(std::string("host interface thread: ") + error.what());
        }
        lock.lock();
        isRunningWork = false;
        changed.notify_all();
    }
}

}  // namespace pelmora
