/*
 * Checks message delivery by name, with SendMessage to the components of one object and
 * BroadcastMessage down a subtree. Small component classes tie names to methods through
 * PELMORA_MESSAGES, and the listeners' handlers append to a vector owned by the fixture, so a test
 * can compare the returned count with what was recorded and in which order. The objects live in
 * the active scene of a Harness engine. Refused arguments, a name declared twice and a throwing
 * handler are checked through the harness log, and the throw also through the engine's failure
 * count.
 */
#include "engine/core/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

struct Received {
    std::string receiver;
    std::string value;
};

class ItemListener : public Component {
public:
    // Must be set before a message arrives, as the handlers write straight through it. AddListener
    // points it at the fixture's vector; a test that adds a listener by hand sets it itself.
    std::vector<Received>* log = nullptr;
    std::string label;

    void OnItemClick(int index) { log->push_back({label, std::to_string(index)}); }
    void OnSelected() { log->push_back({label, "selected"}); }
    void OnPermissionStatus(const std::string& status) { log->push_back({label, status}); }

    PELMORA_MESSAGES(ItemListener, Component, {"OnItemClick", &ItemListener::OnItemClick},
                     {"OnSelected", &ItemListener::OnSelected},
                     {"OnPermissionStatus", &ItemListener::OnPermissionStatus})
};

// Inherits the listener's handlers and replaces one of them.
class LoudListener : public ItemListener {
public:
    void OnSelectedLoudly() { log->push_back({label, "SELECTED"}); }
    // Binds the inherited name to a method with a different name. OnSelected is not virtual, so it
    // is this table entry, not C++ overriding, that replaces the handler. Names left out here,
    // such as OnPermissionStatus, still reach the handlers of ItemListener.
    PELMORA_MESSAGES(LoudListener, ItemListener, {"OnSelected", &LoudListener::OnSelectedLoudly})
};

// Has no message table, so it adds nothing to the count of receivers.
class Deaf : public Component {};

class Twice : public Component {
public:
    int firstCalls = 0;
    int secondCalls = 0;
    void First() { ++firstCalls; }
    void Second() { ++secondCalls; }
    // The same name twice on purpose. The first entry stays in force: the test expects First to
    // run once and Second not at all.
    PELMORA_MESSAGES(Twice, Component, {"OnSelected", &Twice::First}, {"OnSelected", &Twice::Second})
};

class Thrower : public Component {
public:
    void OnSelected() { throw EngineError("sprite position 9 outside its sheet"); }
    PELMORA_MESSAGES(Thrower, Component, {"OnSelected", &Thrower::OnSelected})
};

class MessagesTest : public ::testing::Test {
protected:
    ItemListener& AddListener(SceneObject& object, std::string label) {
        auto& listener = object.AddComponent<ItemListener>();
        listener.log = &received;
        listener.label = std::move(label);
        return listener;
    }

    // Declared before the harness: teardown hooks still record into it.
    std::vector<Received> received;
    Harness harness;
    Scene& scene = harness.GetEngine().ActiveScene();
};

TEST_F(MessagesTest, ReachesEveryDeclaringComponentOfTheTargetOnly) {
    SceneObject& controller = scene.CreateObject("DressUpSalonController");
    SceneObject& other = scene.CreateObject("Other");
    AddListener(controller, "first");
    controller.AddComponent<Deaf>();
    AddListener(controller, "second").SetEnabled(false);  // disabled components still answer
    AddListener(other, "other");

    // Two of the three listeners take it: the third sits on another object, and Deaf has no
    // handler.
    EXPECT_EQ(SendMessage(controller, "OnItemClick", 7), 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].receiver, "first");
    EXPECT_EQ(received[1].receiver, "second");
    EXPECT_EQ(received[1].value, "7");
    EXPECT_EQ(SendMessage(controller, "NobodyListens"), 0);
}

TEST_F(MessagesTest, ArgumentRulesAndInheritedHandlers) {
    SceneObject& object = scene.CreateObject("Tool");
    AddListener(object, "plain");
    auto& loud = object.AddComponent<LoudListener>();
    loud.log = &received;
    loud.label = "loud";

    // A handler without a parameter ignores an argument; a text literal stays a text.
    EXPECT_EQ(SendMessage(object, "OnSelected", 3), 2);
    // Four entries are now in the log: two from OnSelected, where the 3 was dropped, and two from
    // here, in the order the components were added.
    EXPECT_EQ(SendMessage(object, "OnPermissionStatus", "GRANTED#STORAGE"), 2);
    // A handler with a parameter refuses a missing or different argument, with a logged error.
    EXPECT_EQ(SendMessage(object, "OnItemClick"), 0);
    // 1.5f is not narrowed to 1; the argument's type has to match the parameter's.
    EXPECT_EQ(SendMessage(object, "OnItemClick", 1.5f), 0);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "carries float but the handler takes int"));

    const std::vector<std::string> values = {received[0].value, received[1].value, received[2].value, received[3].value};
    EXPECT_EQ(values, (std::vector<std::string>{"selected", "SELECTED", "GRANTED#STORAGE", "GRANTED#STORAGE"}));
}

TEST_F(MessagesTest, InactiveObjectsReceiveNothing) {
    SceneObject& parent = scene.CreateObject("PopUps");
    SceneObject& child = parent.CreateChild("PopUpMessage");
    AddListener(child, "child");
    parent.SetActive(false);
    // The child's own flag is still on; an inactive parent is enough to cut it off.
    EXPECT_EQ(SendMessage(child, "OnSelected"), 0);
    parent.SetActive(true);
    EXPECT_EQ(SendMessage(child, "OnSelected"), 1);
}

TEST_F(MessagesTest, BroadcastGoesDownToActiveDescendants) {
    SceneObject& root = scene.CreateObject("Holder");
    SceneObject& shown = root.CreateChild("Shown");
    SceneObject& hidden = root.CreateChild("Hidden");
    AddListener(root, "root");
    AddListener(shown.CreateChild("Deep"), "deep");
    AddListener(hidden, "hidden");
    hidden.SetActive(false);
    // Root and Deep answer, Hidden does not. Deep lies two levels down and is recorded last, after
    // the root.
    EXPECT_EQ(BroadcastMessage(root, "OnSelected"), 2);
    EXPECT_EQ(received.back().receiver, "deep");
}

TEST_F(MessagesTest, NameDeclaredTwiceIsRefusedWhenTheClassIsFirstUsed) {
    SceneObject& object = scene.CreateObject("Tool");
    auto& twice = object.AddComponent<Twice>();
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "\"OnSelected\" declared twice in Twice"));
    SendMessage(object, "OnSelected");
    EXPECT_EQ(twice.firstCalls, 1);
    EXPECT_EQ(twice.secondCalls, 0);
}

TEST_F(MessagesTest, ThrowingHandlerIsCaughtAndTheOthersStillRun) {
    SceneObject& object = scene.CreateObject("Tool");
    object.AddComponent<Thrower>();
    AddListener(object, "after");
    // The handler that threw still counts as reached, hence 2, while only the listener behind it
    // leaves an entry.
    EXPECT_EQ(SendMessage(object, "OnSelected"), 2);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "on Tool (Thrower): sprite position 9 outside its sheet"));
}

}  // namespace
}  // namespace pelmora
