/*
 * Turns changes of a component's flags and its object's state into OnEnable and OnDisable calls,
 * and passes delayed calls and sequences on to the engine's scheduler with the component as their
 * owner. The engine and scheduler are reached through the owning object and its scene, so calls
 * that need them cannot be made in a constructor, where owner is still null. ComponentTypeName
 * gives readable class names for log lines.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelmora {

const MessageTable& Component::MessageHandlers() {
    static const MessageTable table;
    return table;
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

Engine& Component::GetEngine() const { return owner->GetScene().GetEngine(); }

Scheduler& Component::GetScheduler() const { return GetEngine().GetScheduler(); }

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    RefreshEnableState();
}

bool Component::IsActiveAndEnabled() const { return isEnabled && owner->IsActiveInHierarchy(); }

// Compares the wanted state with the one last notified, so repeated calls run a callback once per
// change. Sequences are stopped before that check, because a component that was already disabled
// has no change to report when its object goes inactive.
void Component::RefreshEnableState() {
    const bool isActive = owner->IsActiveInHierarchy();
    if (!isActive) GetScheduler().StopSequences(*this);
    const bool shouldBeEnabled = hasAwoken && !hasBeenDestroyed && isEnabled && isActive;
    if (shouldBeEnabled == isEnableNotified) return;
    // Recorded before the callback: an OnEnable that calls SetEnabled(false) then gets its
    // OnDisable from the nested call.
    isEnableNotified = shouldBeEnabled;
    if (shouldBeEnabled) {
        GetEngine().RunGuarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        GetEngine().RunGuarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::CancelInvoke() { GetScheduler().CancelCalls(*this, nullptr); }

bool Component::IsInvoking() const { return GetScheduler().HasCalls(*this, nullptr); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (hasBeenDestroyed || !owner->IsActiveInHierarchy()) {
        Log::Error("StartSequence refused on " + owner->Path() + " (" + ComponentTypeName(*this) +
                   "): the object is inactive or destroyed");
        return {};
    }
    return GetScheduler().StartSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { GetScheduler().StopSequence(*this, handle); }

void Component::StopAllSequences() { GetScheduler().StopSequences(*this); }

bool Component::IsSequenceRunning(SequenceHandle handle) const { return GetScheduler().IsRunning(handle); }

std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // With a null buffer the result comes from malloc, so it must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Namespaces only lengthen log lines; the class name is what a reader looks for.
    for (const std::string_view noise : {"pelmora::", "(anonymous namespace)::"}) {
        for (std::size_t found = name.find(noise); found != std::string::npos; found = name.find(noise)) {
            name.erase(found, noise.size());
        }
    }
    return name;
}

}  // namespace pelmora
