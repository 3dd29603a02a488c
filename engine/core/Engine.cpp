#include "engine/core/Engine.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace pelmora {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(std::unique_ptr<Clock> gameClock)
    : clock(std::move(gameClock)),
      persistentScene(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      activeScene(std::make_unique<Scene>(*this, "")) {
    now = clock->Now();
    Time::Set(now, 0.0f, 0);
    currentEngine = this;
}

Engine::~Engine() {
    // Scenes go before the systems, so callbacks run by their teardown still find the systems in
    // place.
    activeScene.reset();
    persistentScene.reset();
    systems.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

void Engine::SeedRandom(std::uint32_t seed) {
    randomSeed = seed;
    random.seed(seed);
}

// Scenes

bool Engine::LoadScene(std::string_view name) {
    if (!registry.Contains(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered: not loaded, the current scene stays");
        return false;
    }
    // A load asked for while another is under way (from an OnDestroy or Awake) waits its turn.
    if (isInFrame || isLoadingScene) {
        // There is one slot: a later request in the same frame replaces an earlier one.
        pendingSceneLoad = name;
    } else {
        PerformSceneLoad(std::string(name));
    }
    return true;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    if (!registry.Contains(name)) {
        LoadScene(name);  // logs the refusal
        operation->Complete(false);
        return operation;
    }
    // Listed before LoadScene, which outside a frame loads at once and completes the operation
    // before it returns.
    pendingLoadOperations.push_back(operation);
    LoadScene(name);
    return operation;
}

void Engine::PerformSceneLoad(std::string name) {
    pendingSceneLoad.clear();
    isLoadingScene = true;
    const SceneBuilder* builder = registry.Find(name);
    // The old scene goes first, so its OnDestroy calls see nothing of the new one.
    activeScene.reset();
    activeScene = std::make_unique<Scene>(*this, name);
    for (auto& resource : std::exchange(heldForNextScene, {})) activeScene->Hold(std::move(resource));
    {
        // The batch ends with this block: Awake calls held back while the builder runs are made at
        // the closing brace, with the whole scene built and before StartAll.
        const AwakeBatch batch(*this);
        RunGuarded(nullptr, "building scene " + name, [&] { (*builder)(*activeScene); });
    }
    activeScene->StartAll();
    // Objects the new scene moved to the persistent root start here too.
    persistentScene->StartAll();
    Log::Info("Loaded scene " + name);

    std::vector<std::shared_ptr<SceneLoadOperation>> operations;
    operations.swap(pendingLoadOperations);
    // If A and then B were asked for in one frame, only B loads: A completes with false, B with
    // true.
    for (const auto& operation : operations) operation->Complete(operation->SceneName() == name);
    for (const auto& system : systems) {
        RunGuarded(nullptr, "OnSceneLoaded", [&] { system->OnSceneLoaded(*this, *activeScene); });
    }
    isLoadingScene = false;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    if (IsPersistent(object)) return;
    if (object.Parent()) object.SetParent(nullptr, true);
    std::unique_ptr<SceneObject> owned = object.GetScene().ReleaseRoot(object);
    if (owned) persistentScene->AdoptRoot(std::move(owned));
}

void Engine::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // Only marks the object; it stays in memory until FreeDestroyed at the end of a Step.
    object.MarkDestroyed();
    hasPendingDestroys = true;
}

SceneObject* Engine::Find(std::string_view nameOrPath) const {
    if (SceneObject* found = activeScene->Find(nameOrPath)) return found;
    return persistentScene->Find(nameOrPath);
}

// Frame

void Engine::Step() {
    isInFrame = true;
    const double previous = now;
    clock->Advance();
    now = clock->Now();
    deltaTime = static_cast<float>(now - previous);
    ++frameCount;
    Time::Set(now, deltaTime, frameCount);

    MainThreadQueue::Shared().Drain(
        [this](const std::function<void()>& work) { RunGuarded(nullptr, "main-thread work", work); });
    RunSystems(&EngineSystem::BeginFrame, "BeginFrame");
    RunSystems(&EngineSystem::Input, "Input");
    UpdatePass();
    scheduler.RunDue();
    RunSystems(&EngineSystem::AfterUpdate, "AfterUpdate");
    RunSystems(&EngineSystem::Render, "Render");
    scheduler.RunEndOfFrame();
    RunSystems(&EngineSystem::EndOfFrame, "EndOfFrame");
    FreeDestroyed();
    // The name is moved out first; a further request made during the load waits for the end of the
    // next frame.
    if (!pendingSceneLoad.empty()) PerformSceneLoad(std::exchange(pendingSceneLoad, {}));
    isInFrame = false;
}

void Engine::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
}

void Engine::UpdatePass() {
    // The list is fixed before the pass: objects added during it run next frame, and those
    // destroyed or deactivated during it are skipped when their turn comes. A frame after one
    // that changed no tree reuses the list.
    if (!hasFrameComponents || frameComponentsVersion != HierarchyVersion::Current()) {
        frameComponents.clear();
        activeScene->CollectActiveComponents(frameComponents);
        persistentScene->CollectActiveComponents(frameComponents);
        frameComponentsVersion = HierarchyVersion::Current();
        hasFrameComponents = true;
    }
    // While no tree has changed since the list was made, every object on it is still active in
    // its hierarchy: only the component's own switch needs asking, not every parent.
    const auto isLive = [this](const Component& component) {
        if (HierarchyVersion::Current() == frameComponentsVersion) return component.IsEnabled();
        return component.IsActiveAndEnabled();
    };
    for (Component* component : frameComponents) {
        if (component->owner->IsDestroyed() || !component->hasAwoken || !isLive(*component)) continue;
        StartIfReady(*component);
        if (!isLive(*component) || component->owner->IsDestroyed()) continue;
        RunGuarded(*component, "Update", [component] { component->Update(); });
    }
}

void Engine::RunSystems(void (EngineSystem::*phase)(Engine&), std::string_view phaseName) {
    for (const auto& system : systems) RunGuarded(nullptr, phaseName, [&] { ((*system).*phase)(*this); });
}

void Engine::FreeDestroyed() {
    if (!hasPendingDestroys) return;
    // Cleared before the freeing, so a Destroy called from an OnDestroy sets it again for the next
    // frame.
    hasPendingDestroys = false;
    activeScene->FreeDestroyed();
    persistentScene->FreeDestroyed();
}

// Component lifecycle

void Engine::AwakenWhenBuilt(Component& component) {
    // Inside a batch the component waits until the outermost batch ends; otherwise it awakens at
    // once.
    if (awakeBatchDepth > 0) {
        pendingAwake.push_back(&component);
    } else {
        Awaken(component);
    }
}

void Engine::Awaken(Component& component) {
    if (component.hasAwoken) return;
    // Set before the call, since RefreshEnableState holds back OnEnable until this is true, and a
    // second Awaken must do nothing.
    component.hasAwoken = true;
    RunGuarded(component, "Awake", [&component] { component.Awake(); });
    component.RefreshEnableState();
}

void Engine::StartIfReady(Component& component) {
    if (component.hasStarted || !component.hasAwoken || component.owner->IsDestroyed() ||
        !component.IsActiveAndEnabled()) {
        return;
    }
    // Marked first: a Start that throws is not retried every frame.
    component.hasStarted = true;
    RunGuarded(component, "Start", [&component] { component.Start(); });
}

void Engine::DestroyComponent(Component& component) {
    if (component.hasBeenDestroyed) return;
    if (component.isEnableNotified) {
        // Cleared first, so SetEnabled(false) inside OnDisable finds no change and does not run it
        // a second time.
        component.isEnableNotified = false;
        RunGuarded(component, "OnDisable", [&component] { component.OnDisable(); });
    }
    // From here OnEnable can no longer run and StartSequence refuses, even from within OnDestroy.
    component.hasBeenDestroyed = true;
    // A component that never awoke gets no OnDestroy.
    if (component.hasAwoken) RunGuarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
}

void Engine::NotifyObjectDestroyed(SceneObject& object) {
    for (const auto& system : systems) {
        RunGuarded(nullptr, "OnObjectDestroyed", [&] { system->OnObjectDestroyed(*this, object); });
    }
    // A component awaiting its Awake must not be reached after it is freed.
    std::erase_if(pendingAwake, [&object](const Component* component) { return &component->GetSceneObject() == &object; });
}

Engine::AwakeBatch::AwakeBatch(Engine& owner) : engine(owner) { ++engine.awakeBatchDepth; }

Engine::AwakeBatch::~AwakeBatch() {
    // With nested batches the depth goes from 2 to 1 here, and the inner one leaves the work to
    // the outer.
    if (--engine.awakeBatchDepth > 0) return;
    // Awake may add components; those join the end of the list.
    for (std::size_t index = 0; index < engine.pendingAwake.size(); ++index) engine.Awaken(*engine.pendingAwake[index]);
    engine.pendingAwake.clear();
}

// Error boundary

void Engine::ReportFailure(const SceneObject* object, const Component* component, std::string_view what,
                           std::string_view message) {
    ++caughtFailures;
    std::string line(what);
    line += " failed";
    // With neither object nor component the line is short, such as "BeginFrame failed: " and the
    // message.
    if (object) line += " on " + object->Path();
    if (component) line += " (" + ComponentTypeName(*component) + ")";
    line += ": ";
    line += message;
    Log::Error(line);
}

}  // namespace pelmora
