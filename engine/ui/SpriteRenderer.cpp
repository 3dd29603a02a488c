/*
 * Turns a sprite's pixel size and pivot into a quad in the object's own space, which the transform
 * carries into the world for the painter.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ScenePainter.h"

namespace pelmora {

std::array<Vector3, 4> SpriteRenderer::GetWorldCorners() const {
    const Transform& transform = GetTransform();
    // Also guards the divisions below against a zero scale.
    if (!sprite || pixelsPerUnit <= 0.0f) {
        const Vector3 origin = transform.Position();
        return {origin, origin, origin, origin};
    }
    const float width = static_cast<float>(sprite->rect.width) / pixelsPerUnit;
    const float height = static_cast<float>(sprite->rect.height) / pixelsPerUnit;
    // The pivot is a fraction of the size: 200 x 100 pixels at 100 per unit with pivot (0.5, 0.5)
    // span -1 to 1 and -0.5 to 0.5.
    const float left = -sprite->pivotX * width;
    const float bottom = -sprite->pivotY * height;
    return {transform.TransformPoint({left, bottom, 0.0f}), transform.TransformPoint({left, bottom + height, 0.0f}),
            transform.TransformPoint({left + width, bottom + height, 0.0f}),
            transform.TransformPoint({left + width, bottom, 0.0f})};
}

void SpriteRenderer::Draw(ScenePainter& painter) {
    if (!sprite || color.a <= 0.0f) return;
    painter.DrawSprite(*sprite, GetWorldCorners(), color, 1.0f, flipX, flipY);
}

}  // namespace pelmora
