#pragma once
// The arithmetic of a tool page's row: the active children share the page's width with equal
// gaps before the first, between each pair and after the last, centred on the page's anchor.
// Done in 32-bit floats, as the page sizes are.

#include <span>
#include <vector>

namespace pelmora {

class ToolRowLayout {
public:
    // The horizontal centre of each child, in the order given, relative to the page's anchor.
    // Children wider than the page together get negative gaps and overlap, which is what the
    // row does on a very narrow screen. No children: no centres.
    static std::vector<float> Centres(float pageWidth, std::span<const float> childWidths);
};

}  // namespace pelmora
