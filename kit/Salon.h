#pragma once
// What every salon's controller answers the kit. The back key asks the scene's salon first to
// put away what it shows over the scene (an item list, its menu panel) before it steps back.

#include "engine/core/Component.h"

namespace pelmora {

class Engine;

class Salon : public Component {
public:
    // The playing scene's salon; nullptr off the salons.
    static Salon* Of(const Engine& engine);

    // Puts away the list or panel shown over the scene; whether one showed.
    virtual bool PutAwayShownPanel() = 0;
};

// Hides the panel if it shows; whether it did.
bool HideIfShown(SceneObject* panel);

}  // namespace pelmora
