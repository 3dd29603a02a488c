#pragma once
// The animation phase of the frame: advances every enabled Animator and ParticleSystem on active
// objects of both scenes, in hierarchy order, by the frame's game time. Clip events fire here.

#include <vector>

#include "engine/core/EngineSystem.h"

namespace pelmora {

class Component;

class AnimationSystem : public EngineSystem {
public:
    void AfterUpdate(Engine& engine) override;

private:
    // The pass's list, kept between frames so a frame allocates none.
    std::vector<Component*> pass;
};

}  // namespace pelmora
