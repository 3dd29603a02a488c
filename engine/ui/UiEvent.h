#pragma once
// A list of callbacks the scene builder wires to a control (a button's onClick). Listeners run in
// the order they were added; one added while the event runs waits for the next Invoke.

#include <functional>
#include <utility>
#include <vector>

namespace pelmora {

class UiEvent {
public:
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke() const {
        // A listener may add listeners or clear the list (a button rewired by its own click).
        const std::vector<std::function<void()>> snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener) listener();
        }
    }

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace pelmora
