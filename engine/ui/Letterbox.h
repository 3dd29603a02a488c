#pragma once
// Where a scene of fixed shape shows on an output of any shape: scaled uniformly into the largest
// centred area that fits (bars above and below on a tall output, beside it on a wide one), so
// nothing is cut or stretched. The same area maps a finger on the output back into the scene.
//
// Points and areas are pixels with the origin at the bottom-left corner, y up (Screen.h).

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace pelmora {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Letterbox {
public:
    // Sizes below one pixel are taken as one.
    static Letterbox Fit(PixelSize scene, PixelSize output);

    // The scene's area on the output.
    const Rect& Area() const { return area; }
    // Output pixels per scene pixel.
    float Scale() const { return scale; }

    Vector2 OutputToScene(Vector2 outputPoint) const;
    Vector2 SceneToOutput(Vector2 scenePoint) const;
    Rect AreaToOutput(const Rect& sceneArea) const;

private:
    Rect area;
    float scale = 1.0f;
};

// The centred area a picture fills when scaled uniformly to cover the whole output (a backdrop:
// cut at two edges, never stretched).
Rect CoverArea(PixelSize picture, PixelSize output);

}  // namespace pelmora
