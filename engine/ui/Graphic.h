#pragma once
// The base of everything the canvas draws and hit-tests (Image, RawImage, Text): a colour tint,
// the raycast-target flag, and its drawing through the scene painter. Graphics draw in hierarchy
// order, later ones on top; a disabled graphic neither draws nor takes presses.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

class ScenePainter;

class Graphic : public Component {
public:
    Color color{};
    // Whether presses stop at this graphic (and reach the button or scroll view above it).
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform* GetRectTransform() const;

    // Draws with the colour multiplied by `tint` (a group's alpha) and by stateTint.
    virtual void Draw(ScenePainter& painter, const Color& tint) = 0;

    // color x stateTint x tint, channel by channel.
    Color EffectiveColor(const Color& tint) const;

    // Set by a Button on its target graphic while it is pressed or non-interactable; multiplies
    // the colour at draw time, so game code that sets `color` is never overwritten.
    Color stateTint{};
};

}  // namespace pelmora
