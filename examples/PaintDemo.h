#pragma once
// "PaintDemo": a face painted with a butterfly design. A scripted finger drags across the face
// once at the start, so a headless run with a screenshot shows a stroke; in a window the player
// can go on painting with the mouse.

#include "engine/core/Vector.h"

namespace pelmora {

class Scene;

// Where the scripted finger's drag runs, in canvas pixels of the 512 x 512 face (rows from the
// bottom): across both upper wings of the design. Four frames, so each frame jumps farther than
// the brush is wide and only the stroke's gap filling keeps the band whole.
struct PaintDemoDrag {
    static constexpr Vector2 from{90.0f, 317.0f};
    static constexpr Vector2 to{420.0f, 317.0f};
    static constexpr int frames = 4;
    static constexpr int brushSize = 32;
};

void BuildPaintDemo(Scene& scene);

}  // namespace pelmora
