// Transforms through the hierarchy, re-parenting, sibling order, lookups and components.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Compares with a tolerance because rotated positions pass through float sines and cosines and
// seldom come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Two component types private to this file. Button derives from Image, so the lookups below can
// check that asking for a base type also finds the derived one.
class Image : public Component {};
class Button : public Image {};

class HierarchyTest : public ::testing::Test {
protected:
    Harness harness;
    // Must stay below harness: members are initialised in the order they are declared, and this
    // reference is taken from the harness's engine.
    Scene& scene = harness.GetEngine().ActiveScene();
};

TEST_F(HierarchyTest, WorldValuesComeThroughTheParents) {
    SceneObject& parent = scene.CreateObject("Face");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 1.0f});
    parent.GetTransform().SetLocalRotation(90.0f);
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject& child = parent.CreateChild("Pimple");
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.5f});
    child.GetTransform().SetLocalRotation(30.0f);

    // The parent's scale is applied first, then its rotation, then its position: (1, 0) doubles to
    // (2, 0), turns by 90 degrees to (0, 2) and moves to (10, 2). Depth only scales and adds: 0.5
    // * 1 + 1 = 1.5.
    ExpectNear(child.GetTransform().Position(), {10.0f, 2.0f, 1.5f});
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 120.0f);
    ExpectNear(child.GetTransform().LossyScale(), {2.0f, 2.0f, 1.0f});

    // The way back: (8, 0) less the parent's (10, 0) is (-2, 0), turned by -90 degrees it is (0,
    // 2), and halved by the scale it is (0, 1).
    child.GetTransform().SetPosition({8.0f, 0.0f, 1.0f});
    ExpectNear(child.GetTransform().LocalPosition(), {0.0f, 1.0f, 0.0f});
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint({3.0f, -2.0f, 1.0f})),
               {3.0f, -2.0f, 1.0f});
}

TEST_F(HierarchyTest, ReparentingKeepsWorldValuesOnlyWhenAsked) {
    SceneObject& holder = scene.CreateObject("ContainerHolder");
    holder.GetTransform().SetLocalPosition({-3.0f, 4.0f, 0.0f});
    holder.GetTransform().SetLocalRotation(45.0f);
    holder.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    SceneObject& tool = scene.CreateObject("Sponge");
    tool.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    tool.GetTransform().SetLocalRotation(10.0f);

    // Passing true keeps the world values, so the local ones have to be recomputed: under a holder
    // scaled by 0.5 the tool needs a local scale of 2 to stay at 1.
    tool.SetParent(&holder, true);
    ExpectNear(tool.GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    EXPECT_NEAR(tool.GetTransform().Rotation(), 10.0f, 1e-4f);
    ExpectNear(tool.GetTransform().LossyScale(), {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(scene.RootCount(), 1);

    // Passing false keeps the local values instead. With no parent left, the old local position
    // becomes the world position, so the tool jumps.
    const Vector3 local = tool.GetTransform().LocalPosition();
    tool.SetParent(nullptr, false);
    ExpectNear(tool.GetTransform().Position(), local);
    EXPECT_EQ(tool.Parent(), nullptr);
    EXPECT_EQ(scene.RootCount(), 2);

    // A cycle is refused and nothing moves.
    tool.SetParent(&holder, true);
    // The tool is already the holder's child, so this would make the holder its own ancestor. The
    // call logs an error and leaves the holder a root.
    holder.SetParent(&tool, true);
    EXPECT_EQ(holder.Parent(), nullptr);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "SetParent refused"));
}

TEST_F(HierarchyTest, SiblingOrderCanBeReadAndChanged) {
    SceneObject& list = scene.CreateObject("List");
    for (const char* name : {"A", "B", "C"}) list.CreateChild(name);
    SceneObject& c = *list.FindChild("C");
    EXPECT_EQ(c.SiblingIndex(), 2);
    // The order goes from A, B, C to C, A, B. Moving index 1, which is A, to 99 stops at the last
    // place and gives C, B, A.
    c.SetAsFirstSibling();
    EXPECT_EQ(list.GetChild(0), &c);
    list.GetChild(1)->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(list.GetChild(2)->Name(), "A");
    EXPECT_EQ(list.GetChild(3), nullptr);
    EXPECT_EQ(list.GetChild(-1), nullptr);
}

TEST_F(HierarchyTest, PathLookupFindsInactiveButGlobalFindOnlyActive) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    SceneObject& popUps = canvas.CreateChild("PopUps");
    SceneObject& message = popUps.CreateChild("PopUpMessage");
    // Only the parent is switched off; the message keeps its own active flag, yet the global
    // lookup must treat it as inactive.
    popUps.SetActive(false);

    // A path given to an object starts at its children, so it does not name the canvas itself.
    EXPECT_EQ(canvas.Find("PopUps/PopUpMessage"), &message);
    EXPECT_EQ(canvas.Find("PopUps/Missing"), nullptr);
    EXPECT_EQ(canvas.Find(""), nullptr);
    EXPECT_EQ(harness.Find("PopUpMessage"), nullptr);
    EXPECT_EQ(harness.Find("Canvas/PopUps/PopUpMessage"), nullptr);
    popUps.SetActive(true);
    EXPECT_EQ(harness.Find("PopUpMessage"), &message);
    EXPECT_EQ(harness.Find("/Canvas/PopUps/PopUpMessage"), &message);
    EXPECT_EQ(message.Path(), "Canvas/PopUps/PopUpMessage");

    SceneObject& keeper = scene.CreateObject("SoundManager");
    keeper.SetTag("Persistent");
    // The object leaves the active scene for the persistent one, and the global lookup has to
    // search both.
    harness.GetEngine().DontDestroyOnLoad(keeper);
    EXPECT_EQ(harness.Find("SoundManager"), &keeper);
    EXPECT_EQ(harness.GetEngine().PersistentScene().FindWithTag("Persistent"), &keeper);
}

TEST_F(HierarchyTest, ComponentLookupsHonourTypesAndActivity) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& hidden = root.CreateChild("Hidden");
    SceneObject& shown = root.CreateChild("Shown");
    Button& hiddenButton = hidden.AddComponent<Button>();
    Image& shownImage = shown.AddComponent<Image>();
    Button& shownButton = shown.AddComponent<Button>();
    hidden.SetActive(false);

    EXPECT_EQ(shown.GetComponent<Image>(), &shownImage);  // first of the type, derived types count
    EXPECT_EQ(shown.GetComponents<Image>().size(), 2u);
    // By default the inactive child is passed over. With true it is searched as well, and its
    // button wins because Hidden comes before Shown among the siblings.
    EXPECT_EQ(root.GetComponentInChildren<Button>(), &shownButton);
    EXPECT_EQ(root.GetComponentInChildren<Button>(true), &hiddenButton);
    // Both are on Shown, the Image and the Button that derives from it; the button on the inactive
    // child is left out.
    EXPECT_EQ(root.GetComponentsInChildren<Image>().size(), 2u);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(shown.GetComponentInParent<Button>(), &shownButton);
    EXPECT_EQ(harness.GetEngine().FindComponentsOfType<Button>(), std::vector<Button*>{&shownButton});
    EXPECT_EQ(root.GetComponent<Image>(), nullptr);
}

// The engine keeps its type lookups between frames: every kind of change to the tree must show.
TEST_F(HierarchyTest, TypeLookupsFollowEveryChangeOfTheTree) {
    Engine& engine = harness.GetEngine();
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& shelf = root.CreateChild("Shelf");
    SceneObject& other = scene.CreateObject("Other");
    const auto buttons = [&engine] { return engine.FindComponentsOfType<Button>(); };
    // Asked before any button exists, so that an empty answer kept by the engine would show up as
    // stale after the first AddComponent.
    EXPECT_TRUE(buttons().empty());

    Button& first = shelf.AddComponent<Button>();
    EXPECT_EQ(buttons(), std::vector<Button*>{&first});
    EXPECT_EQ(engine.FindComponentOfType<Image>(), &first) << "a derived type answers for its base";

    Button& second = other.AddComponent<Button>();
    EXPECT_EQ(buttons(), (std::vector<Button*>{&first, &second}));
    other.SetSiblingIndex(0);
    EXPECT_EQ(buttons(), (std::vector<Button*>{&second, &first})) << "hierarchy order";

    root.SetActive(false);
    EXPECT_EQ(buttons(), std::vector<Button*>{&second});
    // Other is active, so the button under Shelf is found again. It follows the one on Other
    // itself because a parent's components come before its children's.
    shelf.SetParent(&other);
    EXPECT_EQ(buttons(), (std::vector<Button*>{&second, &first})) << "moved out from under the inactive root";
    root.SetActive(true);

    // Shelf goes along as a child of Other, so the destruction below happens inside the persistent
    // scene.
    engine.DontDestroyOnLoad(other);
    harness.StepFrames(1);
    engine.Destroy(shelf);
    // Destroy takes effect at the end of a frame, so one has to pass before the lookup is checked.
    harness.StepFrames(1);
    EXPECT_EQ(buttons(), std::vector<Button*>{&second}) << "freed at the frame's end";

    SceneObject& made = scene.CreateObject("Made");
    Button& third = made.AddComponent<Button>();
    EXPECT_EQ(buttons(), (std::vector<Button*>{&third, &second})) << "the active scene's before the persistent ones";
}

// Walks see the lists without copying them: what a walk adds is left to the next walk, as a
// copy would leave it, and a list that shrinks under a walk ends it instead of being read past.
TEST_F(HierarchyTest, WalksOverChildrenAndLookupsSurviveChangesMadeDuringThem) {
    SceneObject& shelf = scene.CreateObject("Shelf");
    SceneObject& first = shelf.CreateChild("First");
    shelf.CreateChild("Second");
    std::vector<std::string> walked;
    for (SceneObject* child : shelf.Children()) {
        walked.push_back(child->Name());
        if (walked.size() == 1) shelf.CreateChild("AddedDuringTheWalk");
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(shelf.Children().size(), 3u);

    walked.clear();
    SceneObject& elsewhere = scene.CreateObject("Elsewhere");
    for (SceneObject* child : shelf.Children()) {
        walked.push_back(child->Name());
        if (child == &first) {
            shelf.GetChild(1)->SetParent(&elsewhere);
            shelf.GetChild(1)->SetParent(&elsewhere);
        }
    }
    EXPECT_EQ(walked, std::vector<std::string>{"First"});

    first.AddComponent<Button>();
    elsewhere.AddComponent<Button>();
    const auto buttons = harness.GetEngine().ComponentsOfType<Button>();
    ASSERT_EQ(buttons.size(), 2u);
    int seen = 0;
    for (Button* button : buttons) {
        if (++seen > 1) continue;
        // The lookup is refilled shorter while the walk goes on.
        harness.GetEngine().Destroy(button->GetSceneObject());
        harness.StepFrames(1);
        EXPECT_EQ(harness.GetEngine().FindComponentsOfType<Button>().size(), 1u);
    }
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace pelmora
