#pragma once
// Lets an intro animation jump to the splash screen from a clip event.

#include "engine/core/Component.h"

namespace pelmora {

class IntroLoading : public Component {
public:
    void LoadSpashScreen();

    PELMORA_MESSAGES(IntroLoading, Component, {"LoadSpashScreen", &IntroLoading::LoadSpashScreen})
};

}  // namespace pelmora
