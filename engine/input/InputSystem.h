#pragma once
// Applies the queued input at the start of each frame (the Input phase), so everything after it
// in the frame reads the same pointer and keys. Resets Input when made and when gone.

#include "engine/core/EngineSystem.h"

namespace pelmora {

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Input(Engine& engine) override;
};

}  // namespace pelmora
