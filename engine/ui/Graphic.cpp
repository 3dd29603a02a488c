/*
 * Looks up a graphic's rectangle and multiplies its colour factors, so zero alpha in any factor
 * makes the result fully transparent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"

namespace pelmora {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor(const Color& tint) const {
    return {color.r * stateTint.r * tint.r, color.g * stateTint.g * tint.g, color.b * stateTint.b * tint.b,
            color.a * stateTint.a * tint.a};
}

}  // namespace pelmora
