#pragma once
// The tweezers: inside an eyebrow zone they snip (animation, sparkles, the snipping sound) and
// pluck the stray hair under their tip, one a frame. Whenever they stop snipping with every
// hair gone, the girl is pleased with her brows.

#include "salons/spa/ZoneTool.h"

namespace pelmora {

class Animator;
class ParticleSystem;

class TweezersController : public ZoneTool {
public:
    Animator* toolAnimator = nullptr;
    ParticleSystem* particles = nullptr;

    void OnToolSelected();
    void OnToolDeselected();
    void OnSwipe();
    void OnEnterActveZone(int index) override;
    void OnLeaveActiveZone() override;

    PELMORA_MESSAGES(TweezersController, ZoneTool,
                     {"OnToolSelected", &TweezersController::OnToolSelected},
                     {"OnToolDeselected", &TweezersController::OnToolDeselected},
                     {"OnSwipe", &TweezersController::OnSwipe})

protected:
    void WhileInZone() override;

private:
    void StopSnipping();
    void PlayState(const char* state);
};

}  // namespace pelmora
