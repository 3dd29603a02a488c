#pragma once
// A sprite placed in the world (spa tools, faces outside the canvas): its size is the sprite's
// pixels divided by pixelsPerUnit, centred on the sprite's pivot, turned and scaled with its
// object. World sprites draw before the canvas, far ones (larger z) first, then by sortingOrder,
// then in hierarchy order.

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace pelmora {

class ScenePainter;

class SpriteRenderer : public Component {
public:
    std::optional<Sprite> sprite;
    Color color{};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    float pixelsPerUnit = 100.0f;

    void SetAlpha(float alpha) { color.a = alpha; }
    // The sprite's corners in the world (bottom-left, top-left, top-right, bottom-right);
    // all at the object's position when there is no sprite.
    std::array<Vector3, 4> GetWorldCorners() const;
    void Draw(ScenePainter& painter);
};

}  // namespace pelmora
