#pragma once
// A worker thread standing in for the host's interface thread: runs posted work in order.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pelmora {

class HostUiThread {
public:
    HostUiThread();
    // Runs what is still queued, then stops.
    ~HostUiThread();
    HostUiThread(const HostUiThread&) = delete;
    HostUiThread& operator=(const HostUiThread&) = delete;

    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> pending;
    bool isRunningWork = false;
    bool isStopping = false;
    std::thread worker;
};

}  // namespace pelmora
