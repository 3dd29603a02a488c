/*
 * Gives a rectangle the preferred size of the grid beside it on the axes set to PreferredSize, and
 * does nothing when either component is absent.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

void ContentSizeFitter::ApplyLayout() {
    auto* rectangle = GetComponent<RectTransform>();
    const auto* grid = GetComponent<GridLayoutGroup>();
    if (!rectangle || !grid) return;
    const Vector2 preferred = grid->PreferredSize();
    // Comparing first avoids a setter that re-places all rectangles below.
    if (horizontalFit == FitMode::PreferredSize && rectangle->Size().x != preferred.x) {
        rectangle->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
    }
    if (verticalFit == FitMode::PreferredSize && rectangle->Size().y != preferred.y) {
        rectangle->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
    }
}

}  // namespace pelmora
