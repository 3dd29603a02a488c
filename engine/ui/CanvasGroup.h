#pragma once
// Fades a whole UI subtree (a pop-up fading in) and can make it ignore presses while it does.
// Nested groups multiply their alpha.

#include "engine/core/Component.h"

namespace pelmora {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;

    void SetAlpha(float newAlpha) { alpha = newAlpha; }
};

}  // namespace pelmora
