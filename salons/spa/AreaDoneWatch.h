#pragma once
// Watches one spa tool's job while the child works with it and rewards her once it is done:
// the face washed to its goal, the mask painted over it, every pimple or stray hair gone. A job
// undone again (Restart, another tool over it) arms the watch for the next time.
//
// A painted job is judged on a grid of points over its region (where `region` is opaque and not
// black), checked every few frames at work and on the frame the tool stops: a
// point is done when the surface there is at its goal. Soft brushes leave the rim of a stroke
// part way, so the job is done when most of the points are, not all.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"

namespace pelmora {

enum class AreaGoal {
    // Every surface shows `goal`'s pixels (the foam, the rinsed skin, the mask).
    Pattern,
    // Every surface is clear (towel, dark-circle remover).
    Cleared,
    // Every surface is painted over (the tan).
    Painted,
    // Every child of the `parents` is gone (pimples, stray hairs).
    ChildrenGone,
};

class AreaDoneWatch : public Component {
public:
    // Points across the region, each way.
    static constexpr int gridSize = 24;
    static constexpr float doneShare = 0.8f;
    // A channel within this of the goal counts as there.
    static constexpr int patternTolerance = 40;
    static constexpr int clearAlpha = 24;
    static constexpr int paintedAlpha = 64;
    // Checked every few frames: a child notices within a fifth of a second.
    static constexpr int framesBetweenChecks = 6;

    AreaGoal goal = AreaGoal::Pattern;
    // The share of a painted job's points that makes it done.
    float share = doneShare;
    std::vector<SceneObject*> surfaces;
    std::shared_ptr<Texture> pattern;
    std::shared_ptr<Texture> region;
    std::vector<SceneObject*> parents;

    void Update() override;

    // The share of the job done now, 0 to 1.
    float DoneShare() const;
    // Most of a painted job, every one of a job of pieces.
    bool IsDone() const;

private:
    // Held, or its surface still being painted by it.
    bool IsAtWork() const;
    float PaintedShare() const;
    float ChildrenGoneShare() const;

    bool isArmed = true;
    bool wasHeld = false;
    int framesToCheck = 0;
};

}  // namespace pelmora
