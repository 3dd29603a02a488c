#pragma once
// Arranges the active children of its object in a grid of equal cells from the top-left corner,
// row by row: each child gets top-left anchors, the cell's size and its cell's position. Runs in
// the UI layout pass before input and before drawing; disabled, it leaves the children where
// they are.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
// Where the block of cells sits when it is narrower than the rectangle.
enum class GridAlignment { UpperLeft, UpperCenter };

class GridLayoutGroup : public Component {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    LayoutPadding padding{};
    // Flexible fits as many columns as the width allows.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridAlignment childAlignment = GridAlignment::UpperLeft;

    // Columns and rows the active children take now.
    int ColumnCount() const;
    int RowCount() const;
    // The size that holds every cell with padding and spacing (what a ContentSizeFitter uses).
    Vector2 PreferredSize() const;
    void ApplyLayout();

private:
    int ActiveChildCount() const;
};

}  // namespace pelmora
