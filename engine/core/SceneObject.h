#pragma once
// A node of the scene hierarchy: name, tag, active flag, transform, ordered children and
// components. Its scene owns it (through its parent, or as a root); code holds plain references
// only while the object lives, and Destroy takes effect at the end of the frame, so a destroyed
// child still counts as a child until then.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListView.h"
#include "engine/core/Transform.h"

namespace pelmora {

class Scene;

class SceneObject {
public:
    // Objects are made by Scene::CreateObject or SceneObject::CreateChild.
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    // Unique for the process; never reused.
    std::uint64_t Id() const { return id; }

    bool ActiveSelf() const { return isActiveSelf; }
    // Active itself and every parent up to the root.
    bool IsActiveInHierarchy() const;
    // OnEnable / OnDisable run for every component whose state changes, in hierarchy order.
    void SetActive(bool active);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return *scene; }

    SceneObject* Parent() const { return parent; }
    // Moves under `newParent` (nullptr: a root of this object's scene) as its last child. With
    // keepWorldPosition the world position, rotation and scale stay; otherwise the local ones do.
    // Refused (logged, nothing changes) when newParent is this object or one of its descendants.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // nullptr when index is outside [0, ChildCount()).
    SceneObject* GetChild(int index) const;
    // A view, not a copy (OwnedList): children added during a walk are left to the next one.
    OwnedList<SceneObject> Children() const { return OwnedList<SceneObject>(children); }
    // Position among its siblings (or among the scene's roots).
    int SiblingIndex() const;
    // Clamped into range, as the siblings are ordered.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    SceneObject& CreateChild(std::string childName);

    // The direct child of that name, active or not; nullptr when none.
    SceneObject* FindChild(std::string_view childName) const;
    // A slash path below this object ("AnimationHolder/Body/HeaderHolder"); inactive objects
    // are found too. nullptr when a step is missing.
    SceneObject* Find(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    // Marked by Destroy; skipped by frame updates and timers, removed at the end of the frame.
    bool IsDestroyed() const { return isDestroyed; }
    // Expires when the object is freed; ObjectHandle holds it to know.
    std::weak_ptr<const SceneObject> Lifetime() const { return lifetime; }

    // Adds a component; its Awake runs now, or when the scene or template being built is done.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments);
    // The first component of type T (derived types count); nullptr when none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's first, else the first found depth-first below it; inactive objects are
    // searched only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object's, else the nearest parent's.
    template <class T>
    T* GetComponentInParent() const;
    OwnedList<Component> Components() const { return OwnedList<Component>(components); }

private:
    friend class Scene;
    friend class Engine;

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    const std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;
    void SetSceneRecursively(Scene& newScene);
    void MarkDestroyed();

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    std::uint64_t id;
    bool isActiveSelf = true;
    bool isDestroyed = false;
    SceneObject* parent = nullptr;
    Transform transform{*this};
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // Owns nothing: it only ends with the object.
    std::shared_ptr<const SceneObject> lifetime{this, [](const SceneObject*) {}};
};

template <class T, class... Arguments>
T& SceneObject::AddComponent(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component types");
    // Build the class's handler table now, so a table declaring a name twice fails at startup.
    T::MessageHandlers();
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    if (!includeInactive && !IsActiveInHierarchy()) return matches;
    matches = GetComponents<T>();
    for (const auto& child : children) {
        std::vector<T*> below = child->GetComponentsInChildren<T>(includeInactive);
        matches.insert(matches.end(), below.begin(), below.end());
    }
    return matches;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace pelmora
