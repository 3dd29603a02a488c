#pragma once
// The sound switch control: flips the switch and shows soundIcon while sound is off.

#include "engine/core/Component.h"

namespace pelmora {

class SoundButtonController : public Component {
public:
    SceneObject* soundIcon = nullptr;

    void Start() override;
    void ToogleSound();

private:
    void ShowSwitchState();
};

}  // namespace pelmora
