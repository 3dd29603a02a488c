#include "salons/spa/CucumberSnap.h"

#include <cmath>

namespace pelmora {

bool CucumberSnap::IsNear(Vector2 eye, Vector2 slice, float range) {
    return std::fabs(eye.x - slice.x) <= range && std::fabs(eye.y - slice.y) <= range;
}

CoveredEye CucumberSnap::EyeToCover(Vector2 eye1, Vector2 eye2, Vector2 slice, float range, bool eye1Covered,
                                    bool eye2Covered) {
    const bool isNearFirst = IsNear(eye1, slice, range);
    const bool isNearSecond = IsNear(eye2, slice, range);
    if (eye1Covered) return isNearSecond ? CoveredEye::Second : CoveredEye::None;
    if (eye2Covered) return isNearFirst ? CoveredEye::First : CoveredEye::None;
    if (isNearFirst && isNearSecond) {
        return std::fabs(eye1.x - slice.x) < std::fabs(eye2.x - slice.x) ? CoveredEye::First : CoveredEye::Second;
    }
    if (isNearFirst) return CoveredEye::First;
    if (isNearSecond) return CoveredEye::Second;
    return CoveredEye::None;
}

}  // namespace pelmora
