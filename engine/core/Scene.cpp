/*
 * Owns a tree of objects through its roots and handles their creation, lookup and destruction.
 * Destruction has two stages: objects are marked elsewhere, then FreeDestroyed detaches them and
 * Teardown runs their hooks before releasing the memory. Searches and component collection walk
 * depth-first and skip inactive subtrees. Changes to the tree's shape are reported to
 * HierarchyVersion, and moving a root between scenes takes ReleaseRoot on one and AdoptRoot on the
 * other.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"

namespace pelmora {
namespace {

// Lists parents before their children and, unlike the walks below, includes inactive objects,
// since those need teardown too.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& into) {
    into.push_back(&object);
    for (SceneObject* child : object.Children()) CollectTree(*child, into);
}

// Depth-first over active objects, in hierarchy order.
template <class Predicate>
SceneObject* FindActive(SceneObject& object, const Predicate& matches) {
    if (!object.ActiveSelf()) return nullptr;
    if (matches(object)) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

void CollectActive(const SceneObject& object, std::vector<Component*>& into) {
    if (!object.ActiveSelf()) return;
    for (Component* component : object.Components()) into.push_back(component);
    for (const SceneObject* child : object.Children()) CollectActive(*child, into);
}

}  // namespace

Scene::Scene(Engine& owner, std::string sceneName) : engine(owner), name(std::move(sceneName)) {}

// Moving the roots out leaves the list empty, so whatever the next check finds was created by a
// hook. The loop ends once a round creates nothing.
Scene::~Scene() {
    // A teardown hook may create objects; they are torn down in the next round.
    while (!roots.empty()) Teardown(std::move(roots));
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    // The parent's scene wins over this one, so a tree never spans two scenes.
    Scene& owner = parent ? parent->GetScene() : *this;
    auto object = std::make_unique<SceneObject>(owner, std::move(objectName));
    // Stays valid after the moves below, which transfer the owning pointer and not the object.
    SceneObject& created = *object;
    object->parent = parent;
    HierarchyVersion::Changed();
    if (parent) {
        parent->children.push_back(std::move(object));
    } else {
        roots.push_back(std::move(object));
    }
    return created;
}

SceneObject& Scene::Instantiate(const SceneTemplate& builder, SceneObject* parent) {
    const Engine::AwakeBatch batch(engine);
    return builder(*this, parent);
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> list;
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    // The slash is dropped before the path test, so "/Menu" is a plain name search at any depth,
    // while "/Menu/Item" must start at a root.
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& root : roots) {
            const auto named = [nameOrPath](const SceneObject& object) { return object.Name() == nameOrPath; };
            if (SceneObject* found = FindActive(*root, named)) return found;
        }
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& root : roots) {
        // Root names may repeat, so a root that is inactive or lacks the rest of the path passes
        // the search on to the next one.
        if (root->Name() != rootName || !root->ActiveSelf()) continue;
        SceneObject* found = root->Find(nameOrPath.substr(slash + 1));
        // The path lookup's result is checked for activity here, through all its ancestors.
        if (found && found->IsActiveInHierarchy()) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& root : roots) {
        const auto tagged = [tag](const SceneObject& object) { return object.Tag() == tag; };
        if (SceneObject* found = FindActive(*root, tagged)) return found;
    }
    return nullptr;
}

void Scene::CollectActiveComponents(std::vector<Component*>& into) const {
    for (const auto& root : roots) CollectActive(*root, into);
}

void Scene::StartAll() {
    // Collected before any start runs, so a component that changes the tree cannot upset the walk.
    std::vector<Component*> components;
    CollectActiveComponents(components);
    for (Component* component : components) engine.StartIfReady(*component);
}

bool Scene::FreeDestroyed() {
    // Detach the top-most marked objects first; their subtrees go with them.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    // The lambda receives itself as a parameter because it cannot name itself while its type is
    // being deduced.
    const auto detachMarked = [&doomed](std::vector<std::unique_ptr<SceneObject>>& list, auto& self) -> void {
        for (auto entry = list.begin(); entry != list.end();) {
            if ((*entry)->IsDestroyed()) {
                doomed.push_back(std::move(*entry));
                entry = list.erase(entry);
            } else {
                // Only unmarked objects are searched further; a marked one takes its subtree
                // along, so no object lands in the list twice.
                self((*entry)->children, self);
                ++entry;
            }
        }
    };
    detachMarked(roots, detachMarked);
    if (doomed.empty()) return false;
    Teardown(std::move(doomed));
    return true;
}

// Works in three passes over the whole set: component hooks, then notices and timer cancelling,
// then freeing. Each hook can therefore still reach the other doomed objects in memory.
void Scene::Teardown(std::vector<std::unique_ptr<SceneObject>> doomed) {
    HierarchyVersion::Changed();
    std::vector<SceneObject*> objects;
    for (const auto& top : doomed) CollectTree(*top, objects);
    for (SceneObject* object : objects) {
        for (Component* component : object->Components()) engine.DestroyComponent(*component);
    }
    // Hooks above may have scheduled work on their neighbours; cancel only once all have run.
    for (SceneObject* object : objects) {
        engine.NotifyObjectDestroyed(*object);
        for (Component* component : object->Components()) engine.GetScheduler().CancelAll(*component);
    }
    // Frees everything at once; the raw pointers gathered above dangle from here on.
    doomed.clear();
}

// Hands over ownership of a root without running any hooks. An object that is not a root here
// gives nullptr and changes nothing. The released tree still refers to this scene until AdoptRoot
// points it at another.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    const auto found =
        std::find_if(roots.begin(), roots.end(), [&object](const auto& root) { return root.get() == &object; });
    if (found == roots.end()) return nullptr;
    std::unique_ptr<SceneObject> released = std::move(*found);
    roots.erase(found);
    HierarchyVersion::Changed();
    return released;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    // The whole subtree must switch scenes, since children created later take their scene from
    // their parent.
    object->SetSceneRecursively(*this);
    object->parent = nullptr;
    roots.push_back(std::move(object));
    HierarchyVersion::Changed();
}

}  // namespace pelmora
