#pragma once
// The game's backdrop beside the scene on a window of another shape than the 9:16 reference.

#include "engine/render/RenderDevice.h"

namespace pelmora {

// The pale candy pattern over a lilac that matches its edges; the colour alone (logged) when the
// picture cannot be loaded, or without withPicture for an output that never shows it.
Backdrop GameBackdrop(bool withPicture = true);

}  // namespace pelmora
