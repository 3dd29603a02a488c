/*
 * Forwards construction, destruction and the input phase to the shared Input state, keeping none
 * itself.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace pelmora {

InputSystem::InputSystem() { Input::Reset(); }

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::Input(Engine&) { pelmora::Input::BeginFrame(); }

}  // namespace pelmora
