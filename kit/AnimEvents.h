#pragma once
// Lets an animation jump to the "Loading" scene from a clip event.

#include "engine/core/Component.h"

namespace pelmora {

class AnimEvents : public Component {
public:
    void LoadScene();

    PELMORA_MESSAGES(AnimEvents, Component, {"LoadScene", &AnimEvents::LoadScene})
};

}  // namespace pelmora
