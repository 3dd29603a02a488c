/*
 * Converts a canvas font size to whole device pixels from the rectangle's world corners, then has
 * the painter lay the text out within those corners. Draw goes through Place, so both agree on
 * where the glyphs land.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/ScenePainter.h"

namespace pelmora {
namespace {

// Fractions count from the bottom edge, so 1 is the top.
float VerticalFraction(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top: return 1.0f;
        case VerticalAlignment::Middle: return 0.5f;
        case VerticalAlignment::Bottom: return 0.0f;
    }
    return 0.5f;
}

}  // namespace

std::optional<PlacedText> Text::Place(ScenePainter& painter) const {
    const RectTransform* rectangle = GetRectTransform();
    if (!rectangle || text.empty() || fontSize <= 0) return std::nullopt;
    // The font size is in this object's units; the painter wants output pixels.
    const std::array<Vector3, 4> corners = rectangle->WorldCornersOf(rectangle->GetRect());
    // The length of the left edge, which stays right when the rectangle is rotated.
    const float worldHeight = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    const float localHeight = rectangle->GetRect().height;
    // A rectangle without height has no edge to measure, so the transform's scale stands in.
    const float worldPerUnit = localHeight != 0.0f ? worldHeight / localHeight : GetTransform().LossyScale().y;
    // Adding 0.5 rounds to the nearest pixel: 39.6 becomes 40, while 0.4 becomes 0 and shows
    // nothing.
    const int pixelSize = static_cast<int>(static_cast<float>(fontSize) * worldPerUnit * painter.PixelsPerWorldUnit() + 0.5f);
    if (pixelSize <= 0) return std::nullopt;
    return painter.PlaceText(text, pixelSize, alignment, VerticalFraction(verticalAlignment), wrap, corners);
}

void Text::Draw(ScenePainter& painter, const Color& tint) {
    const Color drawn = EffectiveColor(tint);
    // Hidden text is not even rasterised.
    if (drawn.a <= 0.0f) return;
    if (const std::optional<PlacedText> placed = Place(painter)) painter.DrawText(*placed, drawn);
}

}  // namespace pelmora
