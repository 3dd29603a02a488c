#include "salons/spa/AreaDoneWatch.h"

#include <cstdlib>

#include "platform/paint/PaintSurface.h"
#include "kit/TouchReward.h"
#include "kit/ToolBrushes.h"
#include "kit/ToolController.h"

namespace pelmora {
namespace {

// The alpha of a texture at a share (u, v) of its width and height, v = 0 at the bottom row.
int AlphaAt(const Texture& texture, float u, float v) {
    const int x = std::min(texture.Width() - 1, static_cast<int>(u * static_cast<float>(texture.Width())));
    const int y = std::min(texture.Height() - 1, static_cast<int>(v * static_cast<float>(texture.Height())));
    return texture.Pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(x)) * 4 + 3];
}

}  // namespace

void AreaDoneWatch::Update() {
    if (!IsHeld()) return;
    if (framesToCheck-- > 0) return;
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

bool AreaDoneWatch::IsHeld() const {
    const auto* tool = GetComponent<ToolController>();
    return tool && tool->selected;
}

bool AreaDoneWatch::IsDone() const {
    const float share = DoneShare();
    return goal == AreaGoal::ChildrenGone ? share >= 1.0f : share >= doneShare;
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
                if (region && AlphaAt(*region, u, v) < 128) continue;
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
