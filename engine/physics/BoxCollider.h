#pragma once
// The collider of pictures that take presses or tip rays (tools, pimples, brow hairs). Its hits
// carry no texture coordinate.

#include "engine/physics/Collider.h"

namespace pelmora {

class BoxCollider : public Collider {};

}  // namespace pelmora
