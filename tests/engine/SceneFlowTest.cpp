// Scene loading, the persistent root, deferred removal and the order of the lifecycle calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "examples/ExampleScenes.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

using Events = std::vector<std::string>;

// Writes its hook calls as label.hook into a shared list, for example "first.Awake", and adds the
// frame number to updates. The public fields are one-shot orders that Update carries out, which
// lets a test cause a scene load, a removal or a spawn from the middle of the update pass.
class Lifecycle : public Component {
public:
    Events* events = nullptr;
    std::string label;
    std::string sceneToLoad;
    SceneObject* toDestroy = nullptr;
    bool spawnChild = false;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update@" + std::to_string(Time::FrameCount()));
        // std::exchange clears the field before the call is made, so the request goes out once and
        // is not repeated on later frames. The removal and the spawn below work the same way.
        if (!sceneToLoad.empty()) GetEngine().LoadScene(std::exchange(sceneToLoad, ""));
        if (toDestroy) GetEngine().Destroy(*std::exchange(toDestroy, nullptr));
        if (std::exchange(spawnChild, false)) {
            auto& spawned = GetSceneObject().CreateChild("Spawned").AddComponent<Lifecycle>();
            spawned.events = events;
            spawned.label = "spawned";
        }
        // Read last, after this update's own removal and spawn, so it shows how ChildCount stands
        // while the removal is still pending.
        childCountAtEndOfUpdate = GetSceneObject().ChildCount();
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    // -1 means that no update has run yet, since a real count cannot be negative.
    int childCountAtEndOfUpdate = -1;

private:
    void Record(const std::string& what) {
        // The list is null until whoever adds the component sets it. A child spawned in Update
        // gets its list after AddComponent, and its Awake and OnEnable are missing from the
        // expected events, so hooks can run before the list is there.
        if (events) events->push_back(label + "." + what);
    }
};

// Kept across loads, as the game's singletons are.
class Keeper : public Component {
public:
    // Keeps the whole object, not just this component, so a Lifecycle on the same object outlives
    // the load as well.
    void Awake() override { GetEngine().DontDestroyOnLoad(GetSceneObject()); }
};

// Registers two scenes by name; a builder runs only when a test loads its scene, and each load
// makes new components with the same labels. Both scenes have an object called Canvas, so finding
// one after a load proves little until its label is checked.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Registry().Register("First", [this](Scene& scene) {
            AddLifecycle(scene.CreateObject("Canvas"), "first");
            AddLifecycle(scene.CreateObject("Later"), "later");
        });
        harness.Registry().Register("Second", [this](Scene& scene) {
            SceneObject& globals = scene.CreateObject("GlobalVariables");
            globals.AddComponent<Keeper>();
            AddLifecycle(globals, "globals");
            AddLifecycle(scene.CreateObject("Canvas"), "second");
        });
    }

    Lifecycle& AddLifecycle(SceneObject& object, std::string label) {
        auto& lifecycle = object.AddComponent<Lifecycle>();
        // Set after AddComponent, as builders do: Awake must already see it.
        lifecycle.events = &events;
        lifecycle.label = std::move(label);
        return lifecycle;
    }

    // Declared before the harness: teardown hooks still record into it.
    Events events;
    Harness harness;
};

TEST_F(SceneFlowTest, LoadCreatesEverythingThenStartsIt) {
    harness.LoadScene("First");
    // Every object of the scene is awake and enabled before the first Start, so a Start may rely
    // on the others being awake. The load itself brings no update; the first one belongs to frame
    // 1.
    EXPECT_EQ(events, (Events{"first.Awake", "first.OnEnable", "later.Awake", "later.OnEnable", "first.Start",
                              "later.Start"}));
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "First");
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Info, "Loaded scene First"));
    events.clear();
    harness.StepFrames(1);
    EXPECT_EQ(events, (Events{"first.Update@1", "later.Update@1"}));
}

TEST_F(SceneFlowTest, LoadRequestedMidFrameTakesEffectAfterIt) {
    harness.LoadScene("First");
    SceneObject* canvas = harness.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Lifecycle* first = canvas->GetComponent<Lifecycle>();
    ASSERT_NE(first, nullptr);
    // Only sets the order. The component acts on it in its next Update, which places the request
    // in the middle of frame 1.
    first->sceneToLoad = "Second";
    events.clear();
    // Later still gets its update although Canvas, ahead of it, has already asked for the load. In
    // the expected list globals wakes first but starts last: its Awake has had it kept across
    // loads, and the components of the new scene start before it.
    harness.StepFrames(1);
    // The old scene finishes its frame, then goes; the new one is built and started.
    EXPECT_EQ(events, (Events{"first.Update@1", "later.Update@1", "first.OnDisable", "first.OnDestroy",
                              "later.OnDisable", "later.OnDestroy", "globals.Awake", "globals.OnEnable",
                              "second.Awake", "second.OnEnable", "second.Start", "globals.Start"}));
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "Second");
}

TEST_F(SceneFlowTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    harness.LoadScene("First");
    EXPECT_FALSE(harness.GetEngine().LoadScene("Nowhere"));
    // The async form still hands back an operation, finished but not loaded, so a caller that
    // polls IsDone does not wait forever.
    const auto operation = harness.GetEngine().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->WasLoaded());
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "First");
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "Scene \"Nowhere\" is not registered"));
}

TEST_F(SceneFlowTest, AsyncLoadCompletesAtTheEndOfTheFrame) {
    harness.LoadScene("First");
    // Asks once, because the stored operation keeps later updates from asking again. It is placed
    // in the persistent scene: an object of First would be destroyed by the very load it
    // requested, and the operation could not be read from it afterwards.
    struct Requester : Component {
        std::shared_ptr<SceneLoadOperation> operation;
        void Update() override {
            if (!operation) operation = GetEngine().LoadSceneAsync("Second");
        }
    };
    auto& requester = harness.GetEngine().PersistentScene().CreateObject("Requester").AddComponent<Requester>();
    harness.StepFrames(1);
    ASSERT_TRUE(requester.operation);
    EXPECT_TRUE(requester.operation->IsDone());
    EXPECT_TRUE(requester.operation->WasLoaded());
    EXPECT_FLOAT_EQ(requester.operation->Progress(), 1.0f);
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "Second");
}

TEST_F(SceneFlowTest, PersistentObjectSurvivesLoadsWhileSceneObjectsDoNot) {
    // Second is loaded first because its builder makes the kept object; First makes none.
    harness.LoadScene("Second");
    SceneObject* globals = harness.Find("GlobalVariables");
    ASSERT_NE(globals, nullptr);
    EXPECT_TRUE(harness.GetEngine().IsPersistent(*globals));
    harness.LoadScene("First");
    // The same address, not merely the same name: the object was kept and not rebuilt.
    EXPECT_EQ(harness.Find("GlobalVariables"), globals);
    SceneObject* canvas = harness.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Lifecycle* first = canvas->GetComponent<Lifecycle>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label, "first");
    // The list has not been cleared since the test began, so these are totals: the component of
    // the second scene was destroyed once, the kept one not at all.
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "globals.OnDestroy"), 0);
    // Loading the scene that is already active is a full load with its own log line: Second,
    // First, First makes 3.
    harness.LoadScene("First");
    EXPECT_EQ(harness.Log().Count(LogLevel::Info), 3);  // one "Loaded scene" line per load
}

TEST_F(SceneFlowTest, RemovedChildrenCountUntilTheEndOfTheFrame) {
    Scene& scene = harness.GetEngine().ActiveScene();
    SceneObject& list = scene.CreateObject("ItemsList");
    Lifecycle& owner = AddLifecycle(list, "list");
    SceneObject& old = list.CreateChild("OldButton");
    AddLifecycle(old, "old");
    // Both orders are carried out inside the list's own update, so one child goes and one arrives
    // during the pass. The count read there is 2, the old child plus the new one.
    owner.toDestroy = &old;
    owner.spawnChild = true;
    events.clear();

    harness.StepFrames(1);
    // Destroyed during the pass: still a child for the rest of the frame, but skipped; the child
    // added during the pass waits for the next frame.
    EXPECT_EQ(owner.childCountAtEndOfUpdate, 2);
    // Old gets neither Start nor Update, only its two closing hooks at the end of the frame. The
    // spawned child gets its Start in frame 2, just before its first update.
    EXPECT_EQ(events, (Events{"list.Start", "list.Update@1", "old.OnDisable", "old.OnDestroy"}));
    ASSERT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.GetChild(0)->Name(), "Spawned");
    events.clear();
    harness.StepFrames(1);
    EXPECT_EQ(events, (Events{"list.Update@2", "spawned.Start", "spawned.Update@2"}));
}

TEST_F(SceneFlowTest, TemplateAwakensAfterItsBuilderSetTheFields) {
    Scene& scene = harness.GetEngine().ActiveScene();
    // A template is a callable that builds under the given parent and returns the new object. The
    // list and label are set after AddComponent, yet Awake is recorded with the label below, so
    // Instantiate has to hold the wake calls back until the fields are set.
    const SceneTemplate button = [this](Scene& target, SceneObject* parent) -> SceneObject& {
        SceneObject& made = target.CreateObject("ItemButton", parent);
        AddLifecycle(made, "button");
        return made;
    };
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& made = scene.Instantiate(button, &holder);
    EXPECT_EQ(made.Parent(), &holder);
    EXPECT_EQ(events, (Events{"button.Awake", "button.OnEnable"}));
}

TEST_F(SceneFlowTest, ActivationDrivesEnableAndDisableOnTheWholeSubtree) {
    Scene& scene = harness.GetEngine().ActiveScene();
    SceneObject& panel = scene.CreateObject("PopUps");
    SceneObject& message = panel.CreateChild("PopUpMessage");
    SceneObject& hidden = panel.CreateChild("Hidden");
    AddLifecycle(message, "message");
    AddLifecycle(hidden, "hidden");
    // Switched off on its own before the parent changes. It must then get no hook from either
    // change of the parent, and it stays inactive when the parent comes back.
    hidden.SetActive(false);
    events.clear();
    panel.SetActive(false);
    // Setting the same state again must do nothing; a second OnDisable would fail the next check.
    panel.SetActive(false);
    EXPECT_EQ(events, Events{"message.OnDisable"});
    panel.SetActive(true);
    EXPECT_EQ(events, (Events{"message.OnDisable", "message.OnEnable"}));
    EXPECT_FALSE(hidden.IsActiveInHierarchy());
}

TEST_F(SceneFlowTest, FailureInUpdateIsLoggedWithThePathAndTheFrameGoesOn) {
    struct Broken : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            // Throws on the first update only, so a count of 2 after two frames shows that a
            // component that failed is still updated in the next frame.
            if (updates == 1) throw std::out_of_range("no sprite at 12");
        }
    };
    Scene& scene = harness.GetEngine().ActiveScene();
    auto& broken = scene.CreateObject("Canvas").CreateChild("Broken").AddComponent<Broken>();
    // Created after Broken and updated after it, so its entry for frame 1 shows that the pass went
    // on beyond the exception.
    Lifecycle& after = AddLifecycle(scene.CreateObject("After"), "after");
    harness.StepFrames(2);
    EXPECT_EQ(broken.updates, 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "after.Update@1"), 1);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "Update failed on Canvas/Broken ("));
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "): no sprite at 12"));
    EXPECT_TRUE(after.HasStarted());
}

TEST_F(SceneFlowTest, LoadAskedForDuringALoadWaitsForTheNextFrame) {
    struct Redirect : Component {
        // Runs while the Redirect scene is itself being loaded. The request is held rather than
        // nested in the running load, so Redirect becomes active first and First follows one frame
        // later.
        void Awake() override { GetEngine().LoadScene("First"); }
    };
    harness.Registry().Register("Redirect", [](Scene& scene) { scene.CreateObject("Redirect").AddComponent<Redirect>(); });
    harness.LoadScene("Redirect");
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "Redirect");
    harness.StepFrames(1);
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "First");
}

TEST_F(SceneFlowTest, EngineDemoRunsCleanly) {
    RegisterExampleScenes(harness.Registry());
    harness.LoadScene("EngineDemo");
    SceneObject* spinner = harness.Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    harness.StepSeconds(2.0);
    // Every marker it spawned was removed again, and nothing failed on the way.
    EXPECT_EQ(spinner->ChildCount(), 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Info, "EngineDemo pulse 7"));
    // 180 degrees after 2 seconds, that is 90 a second on average.
    EXPECT_NEAR(spinner->GetTransform().Rotation(), 180.0f, 0.01f);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

}  // namespace
}  // namespace pelmora
