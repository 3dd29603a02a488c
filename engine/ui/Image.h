#pragma once
// A sprite stretched over its rectangle. A sprite with nine-slice borders keeps its corners
// (pop-up frames); fill amount cuts it horizontally from the left (progress bars); preserve
// aspect fits it inside the rectangle without distortion. Without a sprite it fills its
// rectangle with its colour.

#include <optional>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

class Image : public Graphic {
public:
    std::optional<Sprite> sprite;
    bool preserveAspect = false;
    // Shows only the sprite's opaque part, so a motif in a large clear picture (a face-paint
    // design on its whole canvas) fills the rectangle instead of showing as a speck.
    bool trimsClearEdges = false;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

    void Draw(ScenePainter& painter, const Color& tint) override;

private:
    float fillAmount = 1.0f;
};

}  // namespace pelmora
