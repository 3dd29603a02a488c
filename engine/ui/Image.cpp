/*
 * Chooses a painter call for an image: a flat quad without a sprite, a nine-slice for a bordered
 * sprite at full fill, otherwise a sprite cut by the fill amount. A missing rectangle or zero
 * alpha draws nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScenePainter.h"

namespace pelmora {
namespace {

// The largest rectangle of the sprite's proportions inside `bounds`, centred on it.
Rect FitPreservingAspect(const Rect& bounds, const Sprite& sprite) {
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || bounds.width == 0.0f || bounds.height == 0.0f) {
        return bounds;
    }
    const float spriteAspect = static_cast<float>(sprite.rect.width) / static_cast<float>(sprite.rect.height);
    const float boundsAspect = std::abs(bounds.width / bounds.height);
    Rect fitted = bounds;
    // A 200 x 100 sprite in a 100 x 100 rectangle compares 2 with 1, so it keeps the width, gets
    // height 50 and moves up 25.
    if (spriteAspect > boundsAspect) {
        fitted.height = bounds.width / spriteAspect;
        fitted.y = bounds.y + (bounds.height - fitted.height) * 0.5f;
    } else {
        fitted.width = bounds.height * spriteAspect;
        fitted.x = bounds.x + (bounds.width - fitted.width) * 0.5f;
    }
    return fitted;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN is tested first because clamp's comparisons would let it through.
    fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(ScenePainter& painter, const Color& tint) {
    const RectTransform* rectangle = GetRectTransform();
    if (!rectangle) return;
    const Color drawn = EffectiveColor(tint);
    if (drawn.a <= 0.0f) return;
    if (!sprite) {
        Rect bounds = rectangle->GetRect();
        // Only the width shrinks, so the left edge stays in place.
        bounds.width *= fillAmount;
        painter.FillQuad(rectangle->WorldCornersOf(bounds), drawn);
        return;
    }
    // Trimming comes first so that the aspect fit uses the trimmed part's proportions.
    const Sprite shown = trimsClearEdges ? sprite->OpaquePart() : *sprite;
    const Rect bounds = preserveAspect ? FitPreservingAspect(rectangle->GetRect(), shown) : rectangle->GetRect();
    // A cut frame would show its stretched middle; nine-slice applies to whole frames only.
    if (shown.HasBorder() && fillAmount >= 1.0f) {
        painter.DrawNineSlice(shown, rectangle->WorldCornersOf(bounds), drawn);
    } else {
        painter.DrawSprite(shown, rectangle->WorldCornersOf(bounds), drawn, fillAmount);
    }
}

}  // namespace pelmora
