#pragma once
// The worded switches of the menus, tiles whose label says how things stand: the language
// spoken now ("English", "中文"), switched to the other one by a tap, and the captions of the
// voice lines ("Captions off"), turned on and off by a tap.

#include <string>

#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

// Centred on `parent` at `position`.
SceneObject& AddLanguageButton(SceneObject& parent, std::string name, Vector2 position);
SceneObject& AddCaptionsButton(SceneObject& parent, std::string name, Vector2 position);

}  // namespace pelmora
