#pragma once
// The girl's close-up face in the spa: the 512 x 512 face canvas shown at (90, 280) size 900 on
// the reference screen, built from stacked layers. Drawing order is also the order in which the
// tip rays meet the layers (they all lie in the canvas plane, where the one drawn on top is hit
// first): tan, then the two dark circles, the soap layer, the pimples, the stray brow hairs, the
// lip fuzz, the clay mask, then eyes and lips.

#include <vector>

#include "engine/core/Vector.h"
#include "platform/paint/PaintCanvas.h"

namespace pelmora {

class SceneObject;
struct SpaArtLayout;

// The tanning cream's colour: what the tanning layer's canvas is painted with.
inline constexpr PaintColor tanningCreamColour{.red = 0.86f, .green = 0.58f, .blue = 0.38f, .alpha = 0.55f};

struct SpaFace {
    // The girl whose face it is.
    int skin = 0;
    SceneObject* holder = nullptr;
    SceneObject* soapTarget = nullptr;
    SceneObject* dirtTarget = nullptr;
    // The tweezers' zones, each holding one brow's hairs (the second mirrored).
    SceneObject* browZone1 = nullptr;
    SceneObject* browZone2 = nullptr;
    SceneObject* fuzzyBrow1 = nullptr;
    SceneObject* fuzzyBrow2 = nullptr;
    // The second one mirrored, so it is also the remover's mirrored zone.
    SceneObject* eyeCircle1 = nullptr;
    SceneObject* eyeCircle2 = nullptr;
    SceneObject* tanningSurface = nullptr;
    // The clay mask's own layer, over the pimples and stray hairs and under the eyes and lips.
    SceneObject* maskLayer = nullptr;
    SceneObject* eyeOpenLeft = nullptr;
    SceneObject* eyeOpenRight = nullptr;
    SceneObject* eyeClosedLeft = nullptr;
    SceneObject* eyeClosedRight = nullptr;
    SceneObject* targetEye1 = nullptr;
    SceneObject* targetEye2 = nullptr;
    SceneObject* bandagePatch = nullptr;
    // Where the tanning cream's hint shows, and that place in canvas units from the canvas centre.
    SceneObject* hintSpot = nullptr;
    Vector2 hintSpotOnCanvas{};
};

// Builds the face of girl `skin` under `parent` (a full-screen rectangle of the canvas).
SpaFace BuildSpaFace(SceneObject& parent, int skin, const SpaArtLayout& layout);

}  // namespace pelmora
