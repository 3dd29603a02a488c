#include "salons/spa/ZoneTool.h"

#include "engine/ui/RectTransform.h"

namespace pelmora {

void ZoneTool::Update() {
    if (!isSelected || !toolTip) return;
    const Vector2 tip = toolTip->GetTransform().Position().XY();
    if (!isInActiveZone) {
        for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
            if (ReadCorners(i) && TipZone::IsEntered(corners, tip)) {
                isInActiveZone = true;
                targetIndex = i;
                OnEnterActveZone(i);
                break;
            }
        }
        if (!isInActiveZone) return;
    }
    // Checked in the frame of entry too, so a zone the wrong way round is left at once.
    if (ReadCorners(targetIndex) && !TipZone::Holds(targetIndex, corners, tip)) OnLeaveActiveZone();
    if (isInActiveZone) WhileInZone();
}

bool ZoneTool::ReadCorners(int index) {
    if (index < 0 || index >= static_cast<int>(targets.size()) || !targets[static_cast<std::size_t>(index)]) {
        return false;
    }
    auto* rectangle = targets[static_cast<std::size_t>(index)]->GetComponent<RectTransform>();
    if (!rectangle) return false;
    corners = rectangle->GetWorldCorners();
    return true;
}

}  // namespace pelmora
