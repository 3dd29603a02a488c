/*
 * Derives columns and rows from the children that take a cell, the constraint and the width, then
 * uses them for both the preferred size and the children's positions. Counts are computed afresh
 * on each call, so they follow changes in children and width. ApplyLayout must skip the same
 * children as ActiveChildCount, or cells would fall outside the counted grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

int GridLayoutGroup::ActiveChildCount() const {
    int count = 0;
    for (const SceneObject* child : GetSceneObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed() && child->GetComponent<RectTransform>()) ++count;
    }
    return count;
}

int GridLayoutGroup::ColumnCount() const {
    const int children = ActiveChildCount();
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return fixed;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: return std::max(1, (children + fixed - 1) / fixed);
        case GridConstraint::Flexible: break;
    }
    const auto* rectangle = GetComponent<RectTransform>();
    const float width = rectangle ? rectangle->Size().x : 0.0f;
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3 columns.
    const float room = width - padding.left - padding.right + spacing.x;
    // The small addition keeps rounding error from losing a column that fits exactly.
    const int fitting = step > 0.0f ? static_cast<int>(std::floor(room / step + 0.001f)) : 1;
    return std::max(1, fitting);
}

int GridLayoutGroup::RowCount() const {
    const int children = ActiveChildCount();
    if (constraint == GridConstraint::FixedRowCount) return std::max(1, constraintCount);
    const int columns = ColumnCount();
    // No children gives 0 rows, so the preferred height is then the padding alone.
    return (children + columns - 1) / columns;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int columns = ColumnCount();
    const int rows = RowCount();
    const auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
    const auto* rectangle = GetComponent<RectTransform>();
    if (!rectangle) return;
    const Vector2 size = rectangle->Size();
    const int columns = ColumnCount();
    const bool fillsColumnsFirst = constraint == GridConstraint::FixedRowCount;
    const int rows = RowCount();
    float blockLeft = padding.left;
    if (childAlignment == GridAlignment::UpperCenter) {
        // A single part-filled row is centred by the cells it uses: 2 cells of 100 with spacing 10
        // are 210 wide, even with 4 columns.
        const int usedColumns = std::min(columns, std::max(1, ActiveChildCount()));
        const float blockWidth = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
        blockLeft += (size.x - padding.left - padding.right - blockWidth) * 0.5f;
    }
    int index = 0;
    for (SceneObject* child : GetSceneObject().Children()) {
        auto* cell = child->GetComponent<RectTransform>();
        if (!cell || !child->ActiveSelf() || child->IsDestroyed()) continue;
        // Index 5 goes to column 1, row 2 when filling 3 rows downwards, but to column 1, row 1
        // when filling 4 columns across.
        const int column = fillsColumnsFirst ? index / rows : index % columns;
        const int row = fillsColumnsFirst ? index % rows : index / columns;
        ++index;
        const Vector2 pivot = cell->Pivot();
        if (cell->AnchorMin() != Vector2{0.0f, 1.0f} || cell->AnchorMax() != Vector2{0.0f, 1.0f}) {
            cell->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        }
        if (cell->SizeDelta() != cellSize) cell->SetSizeDelta(cellSize);
        // Set after the anchors, from which it is measured. y is negative because the anchor is
        // the top edge: row 1 with height 100, spacing 10, pivot 0.5 and no padding gives -160.
        cell->SetAnchoredPosition(
            {blockLeft + static_cast<float>(column) * (cellSize.x + spacing.x) + pivot.x * cellSize.x,
             -(padding.top + static_cast<float>(row) * (cellSize.y + spacing.y) + (1.0f - pivot.y) * cellSize.y)});
    }
}

}  // namespace pelmora
