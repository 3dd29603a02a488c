#pragma once
// The language switch of the menus: a tile that names the language spoken now ("English",
// "中文") and switches to the other one when tapped.

#include <string>

#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

// Centred on `parent` at `position`.
SceneObject& AddLanguageButton(SceneObject& parent, std::string name, Vector2 position);

}  // namespace pelmora
