#pragma once
// Marks the control that holds the sound switch; the switch itself is SoundButtonController's.

#include "engine/core/Component.h"

namespace pelmora {

class SoundSettings : public Component {};

}  // namespace pelmora
