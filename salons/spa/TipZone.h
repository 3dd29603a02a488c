#pragma once
// Whether a tool's tip is inside a target zone, from the zone rectangle's four world corners in
// the rectangle's own order: c0 bottom-left, c1 top-left, c2 top-right, c3 bottom-right as drawn
// before mirroring. A zone mirrored left-right has c0 to the right of c3. All tests are strict:
// a tip exactly on an edge is outside.

#include <array>

#include "engine/core/Vector.h"

namespace pelmora {

using ZoneCorners = std::array<Vector3, 4>;

class TipZone {
public:
    // Entering: the tip is between the left and right edges whichever way round the zone is.
    static bool IsEntered(const ZoneCorners& corners, Vector2 tip);
    // Staying: zone 0 is expected the right way round and zone 1 mirrored; a zone the other way
    // round does not hold the tip at all, so it is left in the frame it was entered. Zones after
    // the first two are never left.
    static bool Holds(int zoneIndex, const ZoneCorners& corners, Vector2 tip);
};

}  // namespace pelmora
