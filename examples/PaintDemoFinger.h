#pragma once
// A finger for demos: presses at a world point, drags to another in even steps, one a frame,
// and lets go, through the same input queue as a real finger. Screen points come from the main
// camera each frame, so the drag lands on the same world spot whatever the window's size.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class PaintDemoFinger : public Component {
public:
    Vector3 from{};
    Vector3 to{};
    int moveFrames = 1;

    void Update() override;

private:
    int framesRun = 0;
};

}  // namespace pelmora
