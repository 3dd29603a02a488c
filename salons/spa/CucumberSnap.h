#pragma once
// Which eye a carried cucumber slice lands on. A slice is near an eye when it is within the
// range on both axes, borders included. While one eye is covered only the other can take a
// slice; with both free and the slice near both, the horizontally nearer eye wins and a tie
// goes to the second eye.

#include "engine/core/Vector.h"

namespace pelmora {

enum class CoveredEye { None, First, Second };

class CucumberSnap {
public:
    static bool IsNear(Vector2 eye, Vector2 slice, float range);
    static CoveredEye EyeToCover(Vector2 eye1, Vector2 eye2, Vector2 slice, float range, bool eye1Covered,
                                 bool eye2Covered);
};

}  // namespace pelmora
