/*
 * Plays one press, drag and release as injected pointer events, one event a frame, then disables
 * itself.
 */
#include "examples/PaintDemoFinger.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

namespace pelmora {

void PaintDemoFinger::Update() {
    const Camera* camera = Camera::Main();
    // Without a camera the frame is not counted, so the drag waits.
    if (camera == nullptr) return;
    const int steps = std::max(1, moveFrames);
    // With moveFrames 4 the press is at 0, the moves at 0.25, 0.5, 0.75 and 1, and the release
    // again at 1.
    const float fraction = static_cast<float>(std::min(framesRun, steps)) / static_cast<float>(steps);
    const Vector3 screen = camera->WorldToScreenPoint(from + (to - from) * fraction);
    const Vector2 point{screen.x, screen.y};
    if (framesRun == 0) {
        Input::InjectPointerDown(point);
    } else if (framesRun <= steps) {
        Input::InjectPointerMove(point);
    } else {
        Input::InjectPointerUp(point);
        SetEnabled(false);
    }
    ++framesRun;
}

}  // namespace pelmora
