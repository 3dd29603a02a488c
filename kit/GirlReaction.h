#pragma once
// The girl's own life. On the close-up face she smiles for a moment when she is pleased; her
// whole figure breathes slowly and hops for joy. Only the whole figure moves, and only where
// nothing is dragged over her (dress-up, the final screen), so a stroke on her face never drifts.
// The motion runs on game time from the scene's start, so a run played again gives the same
// picture.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/resources/Sprite.h"

namespace pelmora {

class GirlReaction : public Component {
public:
    static constexpr float smileSeconds = 1.4f;
    static constexpr float breathSeconds = 3.6f;
    // The breath's height as a share of hers; small enough that a dress never seems to slide.
    static constexpr float breathDepth = 0.006f;
    static constexpr float hopSeconds = 0.42f;
    static constexpr float hopHeight = 28.0f;

    // Close-up, on the mouth's own object (its Image or SpriteRenderer): the smiling mouth it
    // shows while she smiles, the same size as the mouth at rest.
    std::optional<Sprite> smile;
    // Whole figure: she breathes and hops about her feet, this far below the figure's pivot in
    // its own units.
    bool breathes = false;
    float feetBelowPivot = 0.0f;

    void Start() override;
    void Update() override;

    // She is pleased: a smile on the close-up, a hop of the figure.
    void React();
    bool IsSmiling() const { return isSmiling; }

private:
    void StopSmiling();
    // The mouth's picture on this object; nullptr when it has none.
    std::optional<Sprite>* MouthSprite();

    std::optional<Sprite> restingMouth;
    bool isSmiling = false;
    float seconds = 0.0f;
    float hopStartedAt = -1.0f;
    Vector3 restingPosition{};
    Vector3 restingScale{1.0f, 1.0f, 1.0f};
};

}  // namespace pelmora
