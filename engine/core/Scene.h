#pragma once
// A loaded scene: the root objects it owns, in order. The engine keeps two: the active scene,
// replaced by every load, and the persistent scene, whose objects survive loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace pelmora {

class Engine;
class Scene;

// Builds a fresh object tree (the item button, a tool slice) under `parent` and returns its top.
using SceneTemplate = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Every object gets OnDisable / OnDestroy and loses its timers before it is freed.
    ~Scene();

    const std::string& Name() const { return name; }
    Engine& GetEngine() const { return engine; }

    // A new object, last among the roots or among parent's children (in parent's scene).
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // Runs the template; the Awake calls of what it built run once it returns, so the fields it
    // sets are in place. Returns the template's top object.
    SceneObject& Instantiate(const SceneTemplate& builder, SceneObject* parent = nullptr);

    std::vector<SceneObject*> RootObjects() const;
    int RootCount() const { return static_cast<int>(roots.size()); }

    // Only objects active in hierarchy are found. A name is searched depth-first in hierarchy
    // order; a path ("Canvas/InterfaceHolder/MenuHolder", a leading "/" allowed) starts at a root.
    SceneObject* Find(std::string_view nameOrPath) const;
    // The first active object with that tag; nullptr when none.
    SceneObject* FindWithTag(std::string_view tag) const;
    // Components of type T on active objects, in hierarchy order.
    template <class T>
    std::vector<T*> FindComponentsOfType() const;

    // Every component of active objects, in hierarchy order (the frame's update list).
    void CollectActiveComponents(std::vector<Component*>& into) const;

    // Kept alive until the scene is gone (images decoded ahead for it, say).
    void Hold(std::shared_ptr<const void> resource) { held.push_back(std::move(resource)); }

private:
    friend class SceneObject;
    friend class Engine;

    // Start for every active, enabled component that has not started (scene start).
    void StartAll();
    // Frees the objects marked by Destroy; returns whether any were freed.
    bool FreeDestroyed();
    void Teardown(std::vector<std::unique_ptr<SceneObject>> doomed);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    void AdoptRoot(std::unique_ptr<SceneObject> object);

    Engine& engine;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::shared_ptr<const void>> held;
};

template <class T>
std::vector<T*> Scene::FindComponentsOfType() const {
    std::vector<T*> found;
    for (const auto& root : roots) {
        std::vector<T*> below = root->GetComponentsInChildren<T>(false);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace pelmora
