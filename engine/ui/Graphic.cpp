#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"

namespace pelmora {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor(const Color& tint) const {
    return {color.r * stateTint.r * tint.r, color.g * stateTint.g * tint.g, color.b * stateTint.b * tint.b,
            color.a * stateTint.a * tint.a};
}

std::array<Vector3, 4> Graphic::WorldCornersOf(const Rect& localRect) const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({localRect.x, localRect.y, 0.0f}),
            transform.TransformPoint({localRect.x, localRect.y + localRect.height, 0.0f}),
            transform.TransformPoint({localRect.x + localRect.width, localRect.y + localRect.height, 0.0f}),
            transform.TransformPoint({localRect.x + localRect.width, localRect.y, 0.0f})};
}

}  // namespace pelmora
