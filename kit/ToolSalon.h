#pragma once
// A salon that hands the player tools: what its tools and its brush tell it. The kit's tools
// find the scene's salon through this, so they work in any salon that answers it (the spa on
// its main camera, the face-paint salon on its own object).

#include <string_view>

#include "kit/Salon.h"

namespace pelmora {

class Engine;

class ToolSalon : public Salon {
public:
    // The playing scene's salon; nullptr where no salon hands out tools.
    static ToolSalon* Of(const Engine& engine);

    // A tool was taken up or put down; `index` is its place in its container.
    virtual void OnToolPickedUp(int index) = 0;
    virtual void OnToolPutDown(int index) = 0;
    // A brush touched the girl and was let go again; she keeps her eyes still meanwhile.
    virtual void OnBrushHeld() = 0;
    virtual void OnBrushReleased() = 0;
    // What the girl says when a brush lets go of her.
    virtual std::string_view BrushReleaseSound() const = 0;
};

}  // namespace pelmora
