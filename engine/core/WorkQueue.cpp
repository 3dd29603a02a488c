#include "engine/core/WorkQueue.h"

#include <SDL.h>

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace pelmora {

WorkQueue::WorkQueue(std::string queueName) : name(std::move(queueName)), worker([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    worker.join();
}

WorkQueue& WorkQueue::Background() {
    static WorkQueue queue("background work");
    return queue;
}

void WorkQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(work));
    }
    changed.notify_all();
}

bool WorkQueue::IsIdle() const {
    std::lock_guard lock(mutex);
    return pending.empty() && !isRunningWork;
}

void WorkQueue::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return pending.empty() && !isRunningWork; });
}

void WorkQueue::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isStopping || !pending.empty(); });
        if (pending.empty()) {
            // SDL keeps per-thread state (its error text) that only this frees on a thread it
            // did not start.
            SDL_TLSCleanup();
            return;
        }
        std::function<void()> work = std::move(pending.front());
        pending.pop_front();
        isRunningWork = true;
        lock.unlock();
        // A failing piece of work must not take the queue's thread down with it.
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(name + ": " + error.what());
        }
        // Destroyed here, unlocked: what the work held may take its time to free.
        work = nullptr;
        lock.lock();
        isRunningWork = false;
        changed.notify_all();
    }
}

}  // namespace pelmora
