#include "salons/spa/ToolRowLayout.h"

namespace pelmora {

std::vector<float> ToolRowLayout::Centres(float pageWidth, std::span<const float> childWidths) {
    std::vector<float> centres;
    if (childWidths.empty()) return centres;
    float totalWidth = 0.0f;
    for (float width : childWidths) totalWidth += width;
    const float gap = (pageWidth - totalWidth) / static_cast<float>(childWidths.size() + 1);
    float left = -pageWidth / 2.0f + gap;
    centres.reserve(childWidths.size());
    for (float width : childWidths) {
        centres.push_back(left + width / 2.0f);
        left = left + gap + width;
    }
    return centres;
}

}  // namespace pelmora
