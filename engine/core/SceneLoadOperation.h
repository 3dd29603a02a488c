#pragma once
// The progress of an asynchronous scene load. It completes when the load takes effect, at the
// end of the frame it was requested in; a load replaced by a later request completes unloaded.

#include <string>

namespace pelmora {

class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string name) : sceneName(std::move(name)) {}

    const std::string& SceneName() const { return sceneName; }
    // 0 while waiting, 1 once done.
    float Progress() const { return isDone ? 1.0f : 0.0f; }
    bool IsDone() const { return isDone; }
    // Whether the scene was actually loaded (false when refused or superseded).
    bool WasLoaded() const { return wasLoaded; }

    void Complete(bool loaded) {
        isDone = true;
        wasLoaded = loaded;
    }

private:
    std::string sceneName;
    bool isDone = false;
    bool wasLoaded = false;
};

}  // namespace pelmora
