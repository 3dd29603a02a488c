/*
 * Passes the whole texture and its rectangle's world corners to the painter, drawing nothing if
 * either is absent.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/ScenePainter.h"

namespace pelmora {

void RawImage::Draw(ScenePainter& painter, const Color& tint) {
    const RectTransform* rectangle = GetRectTransform();
    if (!rectangle || !texture) return;
    painter.DrawTexture(texture, rectangle->WorldCornersOf(rectangle->GetRect()), EffectiveColor(tint));
}

}  // namespace pelmora
