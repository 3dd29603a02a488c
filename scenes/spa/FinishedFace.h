#pragma once
// What the spa left on the girl's face, as one picture on the 512 x 512 face canvas: her tan,
// what is left of the dark circles, dirt, foam and rinse, the pimples and stray hairs still on
// her, the lip fuzz and the clay mask, drawn in the spa's own order over a clear picture. The
// face-paint salon and the dressed girl lay it over her face picture, under the paint.

#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/resources/Texture.h"

namespace pelmora {

class SceneObject;

class FinishedFace {
public:
    static constexpr int size = 512;

    // Draws `area` of `source` (storage coordinates) over `target` (straight alpha, source over)
    // onto the quadrilateral whose corners are, in target pixels with y up: bottom-left,
    // top-left, top-right, bottom-right of the picture as drawn (turned or mirrored as the
    // corners say). Samples bilinearly; `tint` multiplies the source as a Graphic's colour does.
    static void DrawQuad(Texture& target, const Texture& source, const PixelRect& area,
                         const std::array<Vector2, 4>& corners, const std::array<float, 4>& tint = {1, 1, 1, 1});

    // Every picture shown under each layer, in the order given (the spa's drawing order), mapped
    // onto the canvas of `holder` (the face's 512 x 512 rectangle). Hidden objects, disabled
    // pictures and images without a sprite add nothing.
    static Texture Compose(const SceneObject& holder, const std::vector<const SceneObject*>& layers);
};

}  // namespace pelmora
