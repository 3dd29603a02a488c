#pragma once
// A host for tests: answers permissions as scripted (or never), names a chosen gallery folder
// (or none), fails a chosen call, and records every call with its arguments. Work for the
// interface thread waits until the test runs it, so a test sees that nobody waited for it.

#include "platform/host/HostBridge.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pelmora {

enum class ScriptedPermissionAnswer {
    Grant,      // "GRANTED#" + name
    Deny,       // "DENIED#" + name
    Malformed,  // "GRANTED", no separator and no name
    Text,       // ScriptedHostScript::answerText as it is
    Never,      // no answer at all
};

struct ScriptedHostScript {
    ScriptedPermissionAnswer permissionAnswer = ScriptedPermissionAnswer::Grant;
    std::string answerText{};
    std::string galleryFolder{};  // empty: the host has no gallery folder
    // The host name of the call that throws HostError ("CheckPermission", "setContext", ...).
    std::string failingCall{};
};

struct HostCall {
    std::string name{};
    std::vector<std::string> arguments{};
    bool operator==(const HostCall&) const = default;
};

class ScriptedHostBridge : public HostBridge {
public:
    explicit ScriptedHostBridge(ScriptedHostScript script = {}, MainThreadQueue& queue = MainThreadQueue::Shared());
    ~ScriptedHostBridge() override;

    HostActivity& CurrentActivity() override;
    std::unique_ptr<HostUtilities> CreateInstance(std::string_view className) override;

    // Takes effect for the calls made after it.
    void SetScript(ScriptedHostScript script);

    // Calls in the order they were made, under the host's names ("currentActivity",
    // "CheckPermission", "CreateInstance", "setContext", "runOnUiThread", "RefreshGallery", ...).
    std::vector<HostCall> Calls() const;
    std::vector<HostCall> CallsNamed(std::string_view name) const;

    // Runs the work handed to the interface thread so far; returns how many pieces ran.
    int RunUiThreadWork();

private:
    class Activity;
    class Utilities;

    // Records the call, then throws HostError if the script fails it.
    void Record(std::string name, std::vector<std::string> arguments);
    ScriptedHostScript CurrentScript() const;
    void QueueUiWork(std::function<void()> work);

    mutable std::mutex mutex;
    ScriptedHostScript script;
    std::vector<HostCall> calls;
    std::vector<std::function<void()>> uiWork;
    std::unique_ptr<Activity> activity;
};

}  // namespace pelmora
