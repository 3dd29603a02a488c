#pragma once
// Owns the frame: the active and the persistent scene, the scheduler, the systems that plug into
// the frame, the scene registry and the error boundary around game code. One frame (Step) runs:
//   main-thread queue -> systems BeginFrame, Input -> Start/Update of the active scene's then the
//   persistent scene's components in hierarchy order (from a list made before the pass) -> due
//   delayed calls and sequences -> systems AfterUpdate (animations), Render -> end-of-frame
//   sequences -> systems EndOfFrame -> removal of destroyed objects -> the requested scene load.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ListView.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Scheduler.h"

namespace pelmora {

class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Tears down both scenes (OnDisable, OnDestroy) before the systems go.
    ~Engine();

    // The engine alive now, for code with no object at hand (host bridge); nullptr when none.
    static Engine* Current();

    SceneRegistry& Registry() { return registry; }

    // Replaces the active scene: the old scene's objects are destroyed, the new scene's built,
    // awoken, then started, and "Loaded scene NAME" is logged. Requested during a frame it takes
    // effect at that frame's end (the last request wins); outside a frame at once, except while
    // another load runs (a request from Awake or OnDestroy), which defers it to the end of the
    // next frame. An unknown
    // name is refused with a logged error (false) and the current scene stays.
    bool LoadScene(std::string_view name);
    // Held by the scene the next load builds, for as long as that scene lives.
    void HoldForNextScene(std::shared_ptr<const void> resource) { heldForNextScene.push_back(std::move(resource)); }
    // The same load, with an operation to watch; an unknown name gives an operation that is
    // already done and not loaded (never nullptr).
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // "" before the first load.
    const std::string& ActiveSceneName() const { return activeScene->Name(); }
    Scene& ActiveScene() const { return *activeScene; }
    Scene& PersistentScene() const { return *persistentScene; }

    // Moves the object to the persistent scene, where scene loads leave it alone. A child is
    // first made a root, keeping its world position.
    void DontDestroyOnLoad(SceneObject& object);
    bool IsPersistent(const SceneObject& object) const { return &object.GetScene() == persistentScene.get(); }
    // Marks the object and its subtree; they are freed at the end of the frame (the end of the
    // next frame when called between frames).
    void Destroy(SceneObject& object);

    // Scene::Find in the active scene, then in the persistent one (active objects only).
    SceneObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindComponentOfType() const;
    template <class T>
    std::vector<T*> FindComponentsOfType() const;
    // The same answer as a view of the cached lookup, for walks every frame that must not copy it.
    template <class T>
    ComponentList<T> ComponentsOfType() const;

    // Runs one frame.
    void Step();
    void StepFrames(int frames);
    bool IsInFrame() const { return isInFrame; }
    double Now() const { return now; }
    bool IsClockSimulated() const { return clock->IsSimulated(); }
    float DeltaTime() const { return deltaTime; }
    int FrameCount() const { return frameCount; }

    // Adds a system after those already added (it runs after them in every phase).
    template <class T, class... Arguments>
    T& AddSystem(Arguments&&... arguments);
    // The first system of type T; nullptr when none.
    template <class T>
    T* GetSystem() const;

    // The error boundary around game code: runs `function`; an exception is logged at error
    // level with the object's path and `what`, counted, and swallowed (returns false).
    template <class Function>
    bool RunGuarded(const SceneObject* object, std::string_view what, Function&& function);
    template <class Function>
    bool RunGuarded(const Component& component, std::string_view what, Function&& function);
    int CaughtFailures() const { return caughtFailures; }

    // The game asked to quit; the app's loop ends after the current frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    // Takes a quit back: the monkey starts the game again instead, as a child reopens the app.
    void CancelQuit() { isQuitRequested = false; }

    // The app's persistent data folder (settings, saved pictures).
    void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    Scheduler& GetScheduler() { return scheduler; }

    // The game's one source of chance (pimples, blinks, shouts). It starts from defaultSeed, so
    // a run given the same seed and the same input plays the same frames.
    static constexpr std::uint32_t defaultSeed = 5489;
    void SeedRandom(std::uint32_t seed);
    std::uint32_t RandomSeed() const { return randomSeed; }
    std::mt19937& Random() { return random; }

    // While one lives, components added get their Awake (and OnEnable) only when the outermost
    // batch ends, so builders can set fields first. Scene loads and templates open one.
    class AwakeBatch {
    public:
        explicit AwakeBatch(Engine& owner);
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
        ~AwakeBatch();

    private:
        Engine& engine;
    };

private:
    friend class SceneObject;
    friend class Scene;

    template <class Function>
    bool Guard(const SceneObject* object, const Component* component, std::string_view what, Function&& function);
    void ReportFailure(const SceneObject* object, const Component* component, std::string_view what,
                       std::string_view message);

    void AwakenWhenBuilt(Component& component);
    void Awaken(Component& component);
    void StartIfReady(Component& component);
    void DestroyComponent(Component& component);
    void NotifyObjectDestroyed(SceneObject& object);

    void UpdatePass();
    void RunSystems(void (EngineSystem::*phase)(Engine&), std::string_view phaseName);
    void FreeDestroyed();
    void PerformSceneLoad(std::string name);

    std::unique_ptr<Clock> clock;
    Scheduler scheduler{*this};
    std::vector<std::unique_ptr<EngineSystem>> systems;
    SceneRegistry registry;
    std::unique_ptr<Scene> persistentScene;
    // FindComponentsOfType's answers, each kept until the hierarchy changes.
    struct TypeLookup {
        std::uint64_t version = 0;
        bool isFilled = false;
        std::vector<Component*> found;
    };
    mutable std::unordered_map<std::type_index, TypeLookup> typeLookups;
    mutable std::vector<Component*> lookupScratch;
    std::unique_ptr<Scene> activeScene;

    std::string pendingSceneLoad;
    std::vector<std::shared_ptr<const void>> heldForNextScene;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoadOperations;
    int awakeBatchDepth = 0;
    std::vector<Component*> pendingAwake;
    std::vector<Component*> frameComponents;
    std::uint64_t frameComponentsVersion = 0;
    bool hasFrameComponents = false;
    bool hasPendingDestroys = false;

    std::filesystem::path dataFolder;
    std::uint32_t randomSeed = defaultSeed;
    std::mt19937 random{defaultSeed};
    double now = 0.0;
    float deltaTime = 0.0f;
    int frameCount = 0;
    int caughtFailures = 0;
    bool isInFrame = false;
    bool isLoadingScene = false;
    bool isQuitRequested = false;
};

template <class T>
T* Engine::FindComponentOfType() const {
    return ComponentsOfType<T>().front();
}

template <class T>
ComponentList<T> Engine::ComponentsOfType() const {
    static_assert(std::is_base_of_v<Component, T>, "ComponentsOfType takes Component types");
    TypeLookup& lookup = typeLookups[std::type_index(typeid(T))];
    if (!lookup.isFilled || lookup.version != HierarchyVersion::Current()) {
        // Refilled through lists kept between lookups, so a change of the tree costs no allocation
        // once they have grown to the scene's size.
        lookup.found.clear();
        for (const Scene* scene : {activeScene.get(), persistentScene.get()}) {
            lookupScratch.clear();
            scene->CollectActiveComponents(lookupScratch);
            for (Component* component : lookupScratch) {
                if (dynamic_cast<T*>(component)) lookup.found.push_back(component);
            }
        }
        lookup.version = HierarchyVersion::Current();
        lookup.isFilled = true;
    }
    return ComponentList<T>(lookup.found);
}

template <class T>
std::vector<T*> Engine::FindComponentsOfType() const {
    const ComponentList<T> found = ComponentsOfType<T>();
    return {found.begin(), found.end()};
}

template <class T, class... Arguments>
T& Engine::AddSystem(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<EngineSystem, T>, "AddSystem takes EngineSystem types");
    auto system = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *system;
    systems.push_back(std::move(system));
    return added;
}

template <class T>
T* Engine::GetSystem() const {
    for (const auto& system : systems) {
        if (auto* match = dynamic_cast<T*>(system.get())) return match;
    }
    return nullptr;
}

template <class Function>
bool Engine::Guard(const SceneObject* object, const Component* component, std::string_view what, Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(object, component, what, error.what());
    } catch (...) {
        ReportFailure(object, component, what, "unknown exception");
    }
    return false;
}

template <class Function>
bool Engine::RunGuarded(const SceneObject* object, std::string_view what, Function&& function) {
    return Guard(object, nullptr, what, std::forward<Function>(function));
}

template <class Function>
bool Engine::RunGuarded(const Component& component, std::string_view what, Function&& function) {
    return Guard(&component.GetSceneObject(), &component, what, std::forward<Function>(function));
}

}  // namespace pelmora
