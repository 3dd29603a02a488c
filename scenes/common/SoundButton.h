#pragma once
// The sound switch button: the "sound_on" button with the red slash (its soundIcon) laid over
// it while sound is off.

#include <string>

#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

// Centred on `parent` at `position`.
SceneObject& AddSoundButton(SceneObject& parent, std::string name, Vector2 position);

}  // namespace pelmora
