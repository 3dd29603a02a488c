#include "engine/core/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace pelmora {
namespace {

// Counts from 1; the atomic increment keeps ids distinct even when objects are built on several
// threads.
std::uint64_t NextObjectId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

SceneObject::SceneObject(Scene& owner, std::string objectName)
    : scene(&owner), name(std::move(objectName)), id(NextObjectId()) {}

// Components go before children are freed, in reverse order of adding, as they were built.
SceneObject::~SceneObject() {
    while (!components.empty()) components.pop_back();
}

bool SceneObject::IsActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (!object->isActiveSelf) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    // Set before notifying, so a handler that asks IsActiveInHierarchy sees the new state.
    isActiveSelf = active;
    HierarchyVersion::Changed();
    NotifyActivation();
}

void SceneObject::NotifyActivation() {
    // An OnEnable may add components or children; the views leave those to their own Awake.
    for (Component* component : Components()) component->RefreshEnableState();
    for (SceneObject* child : Children()) {
        // A child that is off itself was inactive before the change and stays so after it, and so
        // does everything below it.
        if (child->isActiveSelf) child->NotifyActivation();
    }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const SceneObject* object = parent; object; object = object->parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent ? parent->children : scene->roots;
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return parent ? parent->children : scene->roots;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent) {
        SetAsLastSibling();
        return;
    }
    // A cycle would cut the subtree off from its scene and make every upward walk through it
    // endless.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("SetParent refused: " + newParent->Path() + " is " + Path() + " or below it");
        return;
    }
    // World values and the active state depend on the parent chain, so they are read before it
    // changes.
    const Vector3 worldPosition = transform.Position();
    const float worldRotation = transform.Rotation();
    const Vector3 worldScale = transform.LossyScale();
    const bool wasActive = IsActiveInHierarchy();

    auto& oldSiblings = SiblingList();
    const auto found = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership is taken out first; erasing the slot while it still held the pointer would delete
    // this object in mid-move.
    std::unique_ptr<SceneObject> self = std::move(*found);
    oldSiblings.erase(found);
    HierarchyVersion::Changed();

    // From here SiblingList gives the new list, so the old one had to be fetched earlier.
    parent = newParent;
    Scene& newScene = newParent ? *newParent->scene : *scene;
    if (&newScene != scene) SetSceneRecursively(newScene);
    SiblingList().push_back(std::move(self));

    if (keepWorldPosition) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform.LossyScale() : Vector3{1, 1, 1};
        // Local scale is world scale over parent scale: 2 under a parent of 4 becomes 0.5. An axis
        // whose parent scale is 0 keeps its current local value.
        const auto divide = [](float value, float by, float fallback) { return by == 0.0f ? fallback : value / by; };
        const Vector3 local = transform.LocalScale();
        transform.SetLocalScale({divide(worldScale.x, parentScale.x, local.x), divide(worldScale.y, parentScale.y, local.y),
                                 divide(worldScale.z, parentScale.z, local.z)});
    }
    // Comes last, so handlers find the object in its final place. A move between two active
    // parents notifies nobody.
    if (wasActive != IsActiveInHierarchy()) NotifyActivation();
}

// Every object stores its own scene pointer, so the whole subtree must be repointed.
void SceneObject::SetSceneRecursively(Scene& newScene) {
    scene = &newScene;
    for (const auto& child : children) child->SetSceneRecursively(newScene);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)].get();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t index = 0; index < siblings.size(); ++index) {
        if (siblings[index].get() == this) return static_cast<int>(index);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int current = SiblingIndex();
    // The target is the index after the move. In [A, B, C], moving A to 1 first leaves [B, C],
    // then gives [B, A, C]; an index of 9 is clamped to 2.
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current < 0 || current == target) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    HierarchyVersion::Changed();
    siblings.insert(siblings.begin() + target, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

SceneObject& SceneObject::CreateChild(std::string childName) { return scene->CreateObject(std::move(childName), this); }

// With duplicate names, the first in sibling order wins.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // An empty path names nothing rather than the object itself.
    SceneObject* found = nullptr;
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        found = current->FindChild(path.substr(0, slash));
        if (!found) return nullptr;
        current = found;
        // Without the npos test, slash + 1 would wrap to 0 and the last step would repeat. For
        // "A/B" the rest is "B", then empty; "A/" also ends at A.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component listed before it can awaken, so its Awake can already use
    // GetComponent.
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    HierarchyVersion::Changed();
    scene->GetEngine().AwakenWhenBuilt(attached);
}

// Only sets flags and frees nothing; the scheduler skips entries whose owner's object is marked.
void SceneObject::MarkDestroyed() {
    isDestroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

}  // namespace pelmora
