#pragma once
// Clips what is drawn below its object to its rectangle, and stops presses outside it from
// reaching what lies below (a scroll view's viewport: items scrolled out of sight cannot be
// tapped). The clip is the rectangle's screen-aligned bounds.

#include "engine/core/Component.h"

namespace pelmora {

class RectMask : public Component {};

}  // namespace pelmora
