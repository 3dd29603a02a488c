/*
 * Delivers a named message by looking it up in the handler table of each component on an object. A
 * broadcast gathers the active tree first and then sends to each object in turn, so both paths
 * share the same checks and the same count.
 */
#include "engine/core/Messages.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelmora {
namespace {

void CollectActiveTree(SceneObject& object, std::vector<SceneObject*>& into) {
    // An inactive object hides its whole subtree. Checking ActiveSelf alone is enough because the
    // caller has already checked the top object's ancestors.
    if (!object.ActiveSelf()) return;
    into.push_back(&object);
    for (SceneObject* child : object.Children()) CollectActiveTree(*child, into);
}

}  // namespace

int SendMessage(SceneObject& target, std::string_view name, const MessageArgument& argument) {
    if (!target.IsActiveInHierarchy()) return 0;
    Engine& engine = target.GetScene().GetEngine();
    const std::string what = "message \"" + std::string(name) + "\"";
    int called = 0;
    // Copy the receivers first: a handler may add components.
    for (Component* component : target.Components()) {
        const MessageHandler* handler = component->Messages().Find(name);
        if (!handler) continue;
        // Kinds are never converted: an int 1 sent to a float handler is logged and skipped.
        if (!handler->Accepts(argument)) {
            Log::Error(what + " to " + target.Path() + " (" + ComponentTypeName(*component) + ") carries " +
                       std::string(MessageArgumentKindName(argument.Kind())) + " but the handler takes " +
                       std::string(MessageArgumentKindName(handler->Parameter())) + " (not called)");
            continue;
        }
        // Counted before the call, so a handler that fails inside the guard still counts.
        ++called;
        engine.RunGuarded(*component, what, [&] { handler->Invoke(*component, argument); });
    }
    return called;
}

int BroadcastMessage(SceneObject& target, std::string_view name, const MessageArgument& argument) {
    if (!target.IsActiveInHierarchy()) return 0;
    std::vector<SceneObject*> receivers;
    CollectActiveTree(target, receivers);
    int called = 0;
    // SendMessage checks activity again, so an object switched off by an earlier handler gets
    // nothing.
    for (SceneObject* receiver : receivers) called += SendMessage(*receiver, name, argument);
    return called;
}

}  // namespace pelmora
