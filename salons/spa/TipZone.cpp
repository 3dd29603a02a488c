#include "salons/spa/TipZone.h"

namespace pelmora {
namespace {

bool IsStrictlyBetween(float low, float value, float high) { return low < value && value < high; }

bool IsWithinHeight(const ZoneCorners& corners, Vector2 tip) {
    return IsStrictlyBetween(corners[0].y, tip.y, corners[1].y);
}

}  // namespace

bool TipZone::IsEntered(const ZoneCorners& corners, Vector2 tip) {
    const bool isWithinWidth = IsStrictlyBetween(corners[0].x, tip.x, corners[3].x) ||
                               IsStrictlyBetween(corners[3].x, tip.x, corners[0].x);
    return isWithinWidth && IsWithinHeight(corners, tip);
}

bool TipZone::Holds(int zoneIndex, const ZoneCorners& corners, Vector2 tip) {
    switch (zoneIndex) {
        case 0:
            return IsStrictlyBetween(corners[0].x, tip.x, corners[3].x) && IsWithinHeight(corners, tip);
        case 1:
            return IsStrictlyBetween(corners[3].x, tip.x, corners[0].x) && IsWithinHeight(corners, tip);
        default:
            return true;
    }
}

}  // namespace pelmora
