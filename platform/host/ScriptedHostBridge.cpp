/*
 * Stands in for the host with answers and failures set by a script, and keeps a log of the calls
 * it receives. Activity and Utilities hold no script of their own: they go back to the bridge,
 * where Record logs a call and throws if the script names it as failing. Interface work is not run
 * on a thread but held until RunUiThreadWork is called, so the caller decides when it happens. The
 * script, log and held work share one mutex.
 */
#include "platform/host/ScriptedHostBridge.h"

#include "platform/host/HostError.h"

#include <utility>

namespace pelmora {

class ScriptedHostBridge::Activity : public HostActivity {
public:
    explicit Activity(ScriptedHostBridge& owner) : bridge(owner) {}

    void CheckPermission(std::string_view permission) override { Answer("CheckPermission", permission); }
    void CheckAndRequestPermission(std::string_view permission) override {
        Answer("CheckAndRequestPermission", permission);
    }

    void RunOnUiThread(std::function<void()> work) override {
        // Recorded first: if this call is scripted to fail, the exception leaves before the work
        // is queued.
        bridge.Record("runOnUiThread", {});
        bridge.QueueUiWork(std::move(work));
    }

    // Logged as "startActivity" with six arguments in a fixed order, from the action at index 0 to
    // the chooser title at index 5.
    void StartShareChooser(const ShareIntent& intent) override {
        bridge.Record("startActivity", {intent.action, intent.streamUri, intent.text, intent.subject, intent.type,
                                        intent.chooserTitle});
    }

private:
    void Answer(std::string call, std::string_view permission) {
        bridge.Record(std::move(call), {std::string(permission)});
        // One copy is used for both the kind of answer and its text, so a SetScript in between
        // cannot mix two scripts.
        const ScriptedHostScript current = bridge.CurrentScript();
        switch (current.permissionAnswer) {
            case ScriptedPermissionAnswer::Grant: bridge.PostPermissionStatus(PermissionStatusMessage(true, permission)); break;
            case ScriptedPermissionAnswer::Deny: bridge.PostPermissionStatus(PermissionStatusMessage(false, permission)); break;
            // Lacks the '#' and the permission that a regular answer such as "GRANTED#STORAGE"
            // carries.
            case ScriptedPermissionAnswer::Malformed: bridge.PostPermissionStatus("GRANTED"); break;
            case ScriptedPermissionAnswer::Text: bridge.PostPermissionStatus(current.answerText); break;
            // The request is still in the log, but the listener hears nothing.
            case ScriptedPermissionAnswer::Never: break;
        }
    }

    ScriptedHostBridge& bridge;
};

class ScriptedHostBridge::Utilities : public HostUtilities {
public:
    explicit Utilities(ScriptedHostBridge& owner) : bridge(owner) {}

    void SetContext(HostActivity&) override {
        bridge.Record("setContext", {});
        // Set after Record, so a setContext scripted to fail leaves the object without a context.
        hasContext = true;
    }

    std::string ReturnGalleryFolder() override {
        // Logging before the context check keeps a call made too early visible in the log; a
        // scripted failure also takes precedence over the missing context.
        bridge.Record("returnGalleryFolder", {});
        RequireContext("returnGalleryFolder");
        return bridge.CurrentScript().galleryFolder;
    }

    void RefreshGallery(std::string_view path) override {
        bridge.Record("RefreshGallery", {std::string(path)});
        RequireContext("RefreshGallery");
    }

private:
    void RequireContext(std::string_view call) const {
        if (!hasContext) throw HostError(std::string(call) + " called before setContext");
    }

    ScriptedHostBridge& bridge;
    bool hasContext = false;
};

ScriptedHostBridge::ScriptedHostBridge(ScriptedHostScript hostScript, MainThreadQueue& queue)
    : HostBridge(queue), script(std::move(hostScript)), activity(std::make_unique<Activity>(*this)) {}

// Here, not in the header, because deleting the activity needs its complete type.
ScriptedHostBridge::~ScriptedHostBridge() = default;

HostActivity& ScriptedHostBridge::CurrentActivity() {
    Record("currentActivity", {});
    return *activity;
}

std::unique_ptr<HostUtilities> ScriptedHostBridge::CreateInstance(std::string_view className) {
    // Logged before the name is checked, so a request for an unknown class appears in the log as
    // well.
    Record("CreateInstance", {std::string(className)});
    if (className != utilitiesClassName) throw HostError("no host class " + std::string(className));
    return std::make_unique<Utilities>(*this);
}

void ScriptedHostBridge::SetScript(ScriptedHostScript hostScript) {
    std::lock_guard lock(mutex);
    script = std::move(hostScript);
}

// Returns a copy made under the lock, so the caller can read it while other calls are being
// recorded.
std::vector<HostCall> ScriptedHostBridge::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

// Matches the logged name exactly, including case, and keeps call order. Logged names can differ
// from the method's: RunOnUiThread is found as "runOnUiThread".
std::vector<HostCall> ScriptedHostBridge::CallsNamed(std::string_view name) const {
    std::lock_guard lock(mutex);
    std::vector<HostCall> named;
    for (const HostCall& call : calls) {
        if (call.name == name) named.push_back(call);
    }
    return named;
}

int ScriptedHostBridge::RunUiThreadWork() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole batch lets the work run unlocked, since it may record calls or queue
        // more work. Work queued meanwhile waits for the next call and is not counted: two pieces
        // that each queue one return 2.
        batch.swap(uiWork);
    }
    // Exceptions are not caught here, unlike in HostUiThread; they reach the caller.
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
}

void ScriptedHostBridge::Record(std::string name, std::vector<std::string> arguments) {
    std::lock_guard lock(mutex);
    const bool fails = name == script.failingCall;
    // Logged before the throw, so a call scripted to fail still counts as made.
    calls.push_back(HostCall{.name = name, .arguments = std::move(arguments)});
    if (fails) throw HostError("host call " + name + " failed");
}

ScriptedHostScript ScriptedHostBridge::CurrentScript() const {
    std::lock_guard lock(mutex);
    return script;
}

void ScriptedHostBridge::QueueUiWork(std::function<void()> work) {
    std::lock_guard lock(mutex);
    uiWork.push_back(std::move(work));
}

}  // namespace pelmora
