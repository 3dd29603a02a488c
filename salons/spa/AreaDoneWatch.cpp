#include "salons/spa/AreaDoneWatch.h"

#include <algorithm>
#include <cstdlib>

#include "platform/paint/PaintSurface.h"
#include "kit/TouchReward.h"
#include "kit/ToolBrushes.h"
#include "kit/ToolController.h"

namespace pelmora {
namespace {

// Whether a region picture takes in the point at a share (u, v) of its width and height, v = 0
// at the bottom row: opaque and not black (a mask such as the tan's is white where it may go).
bool IsInRegion(const Texture& region, float u, float v) {
    const int x = std::min(region.Width() - 1, static_cast<int>(u * static_cast<float>(region.Width())));
    const int y = std::min(region.Height() - 1, static_cast<int>(v * static_cast<float>(region.Height())));
    const auto pixel = region.Pixels().subspan((static_cast<std::size_t>(y) * static_cast<std::size_t>(region.Width()) + static_cast<std::size_t>(x)) * 4, 4);
    return pixel[3] >= 128 && std::max({pixel[0], pixel[1], pixel[2]}) > 32;
}

}  // namespace

void AreaDoneWatch::Update() {
    const bool isHeld = IsAtWork();
    // The frame she lets go is checked too: a job finished just before the tool leaves the face
    // is still her job done.
    const bool isLetGo = wasHeld && !isHeld;
    wasHeld = isHeld;
    if (!isHeld && !isLetGo) return;
    if (!isLetGo && framesToCheck-- > 0) return;
    framesToCheck = framesBetweenChecks;
    const bool isDone = IsDone();
    if (isDone && isArmed) {
        isArmed = false;
        SceneObject* where = !surfaces.empty() ? surfaces.front() : (!parents.empty() ? parents.front() : nullptr);
        TouchReward::AreaDone(where ? *where : GetSceneObject());
    } else if (!isDone) {
        isArmed = true;
    }
}

bool AreaDoneWatch::IsAtWork() const {
    const auto* tool = GetComponent<ToolController>();
    if (tool && tool->selected) return true;
    // A tool may go on painting once it has left the hand (the tan spread from its hint).
    return std::any_of(surfaces.begin(), surfaces.end(), [](SceneObject* object) {
        const PaintSurface* surface = ToolBrushes::SurfaceOf(object);
        return surface && surface->IsDrawingEnabled();
    });
}

bool AreaDoneWatch::IsDone() const {
    const float done = DoneShare();
    return goal == AreaGoal::ChildrenGone ? done >= 1.0f : done >= share;
}

float AreaDoneWatch::DoneShare() const { return goal == AreaGoal::ChildrenGone ? ChildrenGoneShare() : PaintedShare(); }

float AreaDoneWatch::PaintedShare() const {
    int counted = 0;
    int done = 0;
    for (SceneObject* object : surfaces) {
        PaintSurface* surface = ToolBrushes::SurfaceOf(object);
        if (!surface || surface->Width() <= 0 || surface->Height() <= 0) continue;
        const std::span<const std::uint8_t> pixels = surface->PixelBuffer();
        const bool hasPattern = pattern && pattern->Width() == surface->Width() && pattern->Height() == surface->Height();
        if (goal == AreaGoal::Pattern && !hasPattern) continue;
        for (int row = 0; row < gridSize; ++row) {
            for (int column = 0; column < gridSize; ++column) {
                const float u = (static_cast<float>(column) + 0.5f) / gridSize;
                const float v = (static_cast<float>(row) + 0.5f) / gridSize;
                if (region && !IsInRegion(*region, u, v)) continue;
                const int x = static_cast<int>(u * static_cast<float>(surface->Width()));
                const int y = static_cast<int>(v * static_cast<float>(surface->Height()));
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->Width()) + static_cast<std::size_t>(x)) * 4;
                ++counted;
                bool isThere = false;
                if (goal == AreaGoal::Pattern) {
                    const std::span<const std::uint8_t> wanted = pattern->Pixels();
                    isThere = true;
                    for (std::size_t channel = 0; channel < 4; ++channel) {
                        if (std::abs(int(pixels[at + channel]) - int(wanted[at + channel])) > patternTolerance) isThere = false;
                    }
                } else if (goal == AreaGoal::Cleared) {
                    isThere = pixels[at + 3] <= clearAlpha;
                } else {
                    isThere = pixels[at + 3] >= paintedAlpha;
                }
                if (isThere) ++done;
            }
        }
    }
    return counted == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(counted);
}

float AreaDoneWatch::ChildrenGoneShare() const {
    int counted = 0;
    int gone = 0;
    for (const SceneObject* parent : parents) {
        if (!parent) continue;
        for (const SceneObject* child : parent->Children()) {
            ++counted;
            if (!child->ActiveSelf()) ++gone;
        }
    }
    return counted == 0 ? 0.0f : static_cast<float>(gone) / static_cast<float>(counted);
}

}  // namespace pelmora
