#include "kit/GirlReaction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"

namespace pelmora {

void GirlReaction::Start() {
    if (auto* rectangle = GetComponent<RectTransform>()) restingPosition = rectangle->AnchoredPosition3D();
    restingScale = GetTransform().LocalScale();
}

void GirlReaction::Update() {
    if (!breathes) return;
    seconds += GetEngine().DeltaTime();
    constexpr float pi = std::numbers::pi_v<float>;
    // In through the first half of the cycle, out through the second; at rest at the start.
    const float breath = 0.5f - 0.5f * std::cos(2.0f * pi * seconds / breathSeconds);
    float stretch = 1.0f + breathDepth * breath;
    float lift = 0.0f;
    if (hopStartedAt >= 0.0f) {
        const float progress = (seconds - hopStartedAt) / hopSeconds;
        if (progress >= 1.0f) {
            hopStartedAt = -1.0f;
        } else {
            lift = hopHeight * std::sin(pi * progress);
            // A little squash as she lands and takes off again.
            stretch += 0.02f * std::cos(2.0f * pi * progress) - 0.02f;
        }
    }
    GetTransform().SetLocalScale({restingScale.x * (1.0f + (1.0f - stretch) * 0.5f), restingScale.y * stretch, restingScale.z});
    // The feet stay where they stood: the growth below the pivot is given back above it.
    const float keepFeet = (stretch - 1.0f) * feetBelowPivot * restingScale.y;
    if (auto* rectangle = GetComponent<RectTransform>()) {
        rectangle->SetAnchoredPosition3D({restingPosition.x, restingPosition.y + keepFeet + lift, restingPosition.z});
    }
}

void GirlReaction::React() {
    if (breathes && hopStartedAt < 0.0f) hopStartedAt = seconds;
    std::optional<Sprite>* mouth = MouthSprite();
    if (!mouth || !smile) return;
    if (!isSmiling) restingMouth = *mouth;
    isSmiling = true;
    *mouth = smile;
    CancelInvoke(&GirlReaction::StopSmiling);
    Invoke(&GirlReaction::StopSmiling, smileSeconds);
}

void GirlReaction::StopSmiling() {
    if (!isSmiling) return;
    isSmiling = false;
    if (std::optional<Sprite>* mouth = MouthSprite()) *mouth = restingMouth;
}

std::optional<Sprite>* GirlReaction::MouthSprite() {
    if (auto* image = GetComponent<Image>()) return &image->sprite;
    if (auto* renderer = GetComponent<SpriteRenderer>()) return &renderer->sprite;
    return nullptr;
}

}  // namespace pelmora
