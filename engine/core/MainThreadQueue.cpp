/*
 * Collects callables under a mutex and runs them in posting order on whichever thread calls Drain.
 * The lock guards the list only; the work itself runs unlocked.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace pelmora {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain(const std::function<void(const std::function<void()>&)>& runner) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // The swap empties the shared list before anything runs, so work that calls Post neither
        // deadlocks on this mutex nor disturbs the loop below.
        batch.swap(pending);
    }
    for (const auto& work : batch) runner(work);
}

void MainThreadQueue::Drain() {
    Drain([](const std::function<void()>& work) { work(); });
}

bool MainThreadQueue::IsEmpty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    pending.clear();
}

}  // namespace pelmora
