#pragma once
// Named messages: a call by name on the components of a scene object, with at most one argument.
// Used by scene wiring, animation clip events and the host bridge.
//
// - Every component of the target that declares a handler of that name is called, in component
//   order, whether the component is enabled or not; an object inactive in hierarchy receives
//   nothing (its handlers are not called).
// - A handler without a parameter also answers a message that carries an argument (it ignores
//   it). A handler with a parameter needs an argument of exactly its type; otherwise it is
//   skipped with a logged error.
// - Each handler runs inside the engine's error boundary.
// Returns the number of handlers called (0: nobody listens, which is not an error).

#include <string_view>

#include "engine/core/MessageArgument.h"

namespace pelmora {

class SceneObject;

int SendMessage(SceneObject& target, std::string_view name, const MessageArgument& argument = {});
// The target and every object below it that is active in hierarchy, in hierarchy order.
int BroadcastMessage(SceneObject& target, std::string_view name, const MessageArgument& argument = {});

}  // namespace pelmora
