#pragma once
// A native ad slot inside a scrolling list: tells whether the slot is still inside the list's
// viewport (its grandparent), with a margin of a few units above the viewport's top edge.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <array>

namespace pelmora {

class ScrollNativeAdHelper : public Component {
public:
    // How far above the viewport's top the slot's top may reach and still count as visible.
    static constexpr float visibleMarginAbove = 6.0f;

    std::array<Vector3, 4> objectCorners{};
    std::array<Vector3, 4> holderCorners{};
    bool visible = true;

    // The B key takes a reading of both rectangles, to look at them while laying a list out.
    void Update() override;

    bool IsWithinVisibleArea();

private:
    void ReadCorners();
};

}  // namespace pelmora
