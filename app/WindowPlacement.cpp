#include "app/WindowPlacement.h"

#include <algorithm>

namespace pelmora {
namespace {

WindowRect FrameAround(PixelSize inner) {
    return {.width = inner.width + 2 * borderAllowance, .height = inner.height + titleBarAllowance + borderAllowance};
}

bool Contains(const WindowRect& outer, const WindowRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The largest 9:16 inner size whose frame fits the usable area, never above the default.
PixelSize FittingSize(const WindowRect& usable) {
    int height = std::min(defaultWindowSize.height, usable.height - titleBarAllowance - borderAllowance);
    int width = height * 9 / 16;
    if (width > usable.width - 2 * borderAllowance) {
        width = usable.width - 2 * borderAllowance;
        height = width * 16 / 9;
    }
    // A screen smaller than the smallest window still gets a window a child can use.
    return {std::max(width, smallestWindowSize.width), std::max(height, smallestWindowSize.height)};
}

WindowRect CentredIn(const WindowRect& usable, WindowRect frame) {
    frame.x = usable.x + (usable.width - frame.width) / 2;
    frame.y = usable.y + (usable.height - frame.height) / 2;
    return frame;
}

}  // namespace

WindowPlacement PlaceWindow(const WindowPlacementInput& input) {
    if (input.requested) return {CentredIn(input.usable, FrameAround(*input.requested)), *input.requested};
    if (input.remembered) {
        const RememberedWindow& last = *input.remembered;
        const bool isUsable = last.inner.width >= smallestWindowSize.width &&
                              last.inner.height >= smallestWindowSize.height &&
                              last.frame.width >= last.inner.width && last.frame.height >= last.inner.height;
        // A screen that shrank or moved since (another monitor, a new panel) gets a fresh fit.
        if (isUsable && Contains(input.usable, last.frame)) return {last.frame, last.inner};
    }
    const PixelSize inner = FittingSize(input.usable);
    return {CentredIn(input.usable, FrameAround(inner)), inner};
}

}  // namespace pelmora
