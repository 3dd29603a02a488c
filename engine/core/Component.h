#pragma once
// The base of every script attached to a scene object. The engine calls, in this order:
//   Awake      once, when the component is created (after the whole scene or template is built,
//              so fields the builder sets are already there), whether or not the object is active;
//   OnEnable   after Awake and whenever the component becomes enabled and active in hierarchy;
//   Start      once, before its first Update: at scene start, or on the next frame for
//              components created later (and only once it is active and enabled);
//   Update     every frame while enabled and active in hierarchy;
//   OnDisable  whenever it stops being enabled and active in hierarchy (also before destruction);
//   OnDestroy  once, when its object is removed at the end of the frame or its scene unloads.
// OnPointerDown / OnPointerUp are called by the input layer for a press on the object's collider.
//
// Delayed calls and timed sequences belong to the component: they are cancelled when it is
// destroyed. Sequences also stop when the object becomes inactive in hierarchy (delayed calls go
// on); disabling just the component stops neither.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"

namespace pelmora {

class Engine;
class SceneObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    // The named-message handlers of the class (see MessageTable.h); none for the base.
    static const MessageTable& MessageHandlers();
    virtual const MessageTable& Messages() const { return MessageHandlers(); }

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return isEnabled; }
    // Switches Update (and OnEnable/OnDisable) for this component only.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in hierarchy: the component takes part in the frame.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return hasStarted; }

    // Components on the same object, as SceneObject::GetComponent.
    template <class T>
    T* GetComponent() const;

    // Calls `method` of this component after `seconds` of game time (in the first frame at or
    // after it). The call is taken off the schedule before it runs, so it may schedule itself.
    template <class T>
    void Invoke(void (T::*method)(), float seconds);
    template <class T>
    void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const;
    bool IsInvoking() const;

    // Runs the sequence up to its first wait, then on game time. Refused with a logged error (an
    // invalid handle) while the object is inactive in hierarchy.
    SequenceHandle StartSequence(Sequence sequence);
    // Stops one of this component's sequences; a stale or foreign handle does nothing.
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    Scheduler& GetScheduler() const;
    // Runs OnEnable or OnDisable when the enabled-and-active state moved since the last call,
    // and stops the sequences once the object is inactive in hierarchy.
    void RefreshEnableState();
    template <class T>
    T& Self(const char* operation);

    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool hasAwoken = false;
    bool hasStarted = false;
    // Set once OnEnable has run and OnDisable has not, so the pair always matches.
    bool isEnableNotified = false;
    bool hasBeenDestroyed = false;
};

// The class name of a component for log lines ("MenuManager").
std::string ComponentTypeName(const Component& component);

template <class T>
T& Component::Self(const char* operation) {
    static_assert(std::is_base_of_v<Component, T>, "only a component's own methods can be scheduled");
    T* self = dynamic_cast<T*>(this);
    if (!self) throw EngineError(std::string(operation) + ": method of another class than " + ComponentTypeName(*this));
    return *self;
}

template <class T>
void Component::Invoke(void (T::*method)(), float seconds) {
    T& self = Self<T>("Invoke");
    GetScheduler().ScheduleCall(*this, InvokeKey::Of(method), [&self, method] { (self.*method)(); }, seconds);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
    const InvokeKey key = InvokeKey::Of(method);
    GetScheduler().CancelCalls(*this, &key);
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
    const InvokeKey key = InvokeKey::Of(method);
    return GetScheduler().HasCalls(*this, &key);
}

}  // namespace pelmora

// The templates that need the object's definition.
#include "engine/core/SceneObject.h"
