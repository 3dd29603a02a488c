#pragma once
// Watches the durable writes' file calls while it lives: records each one in order and, when
// asked, fails the k-th (counted from 1) with a chosen errno, as a failing disk would.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/FileCalls.h"

namespace pelmora {

class FileCallFaults : public FileCallObserver {
public:
    explicit FileCallFaults(int failingCall = 0, int failingError = 0) : failAt(failingCall), error(failingError) {
        FileCalls::SetObserver(this);
    }
    ~FileCallFaults() override { FileCalls::SetObserver(nullptr); }
    FileCallFaults(const FileCallFaults&) = delete;
    FileCallFaults& operator=(const FileCallFaults&) = delete;

    int Before(FileCall call, std::string_view) override {
        const std::lock_guard lock(mutex);
        calls.push_back(call);
        return static_cast<int>(calls.size()) == failAt ? error : 0;
    }

    std::vector<FileCall> Calls() const {
        const std::lock_guard lock(mutex);
        return calls;
    }
    // The failed call, once it came.
    bool HasFailed() const {
        const std::lock_guard lock(mutex);
        return failAt > 0 && static_cast<int>(calls.size()) >= failAt;
    }

private:
    mutable std::mutex mutex;
    std::vector<FileCall> calls;
    int failAt;
    int error;
};

}  // namespace pelmora
