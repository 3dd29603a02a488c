#pragma once
// The common part of the tools that act only while their tip is inside one of a few target
// zones (the tweezers over the brows, the dark-circle remover under the eyes). Every frame while
// held it tracks the tip: outside, it looks for the first zone that holds the tip in either
// orientation and enters it; inside, it leaves the zone once the tip is out (zone 0 expected
// the right way round, zone 1 mirrored, see TipZone).

#include <vector>

#include "engine/core/Component.h"
#include "salons/spa/TipZone.h"

namespace pelmora {

class ZoneTool : public Component {
public:
    // The zones, each a rectangle in the screen layout.
    std::vector<SceneObject*> targets;
    bool isInActiveZone = false;
    SceneObject* toolTip = nullptr;
    bool isSelected = false;
    // Scratch space for a zone's corners, reused every frame.
    ZoneCorners corners{};
    int targetIndex = 0;

    void Update() override;

    virtual void OnEnterActveZone(int index) = 0;
    virtual void OnLeaveActiveZone() = 0;

protected:
    // Runs after the tracking of a frame in which the tip is still in a zone.
    virtual void WhileInZone() {}

private:
    bool ReadCorners(int index);
};

}  // namespace pelmora
