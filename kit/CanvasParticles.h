#pragma once
// Draws the particle effect of its object among the canvas graphics, in hierarchy order, so the
// steam, water and sparkles of a tool held over the face show in front of it (world effects are
// drawn before every canvas). Takes no presses.

#include "engine/ui/Graphic.h"

namespace pelmora {

class CanvasParticles : public Graphic {
public:
    CanvasParticles() { raycastTarget = false; }

    void Draw(ScenePainter& painter, const Color& tint) override;
};

}  // namespace pelmora
