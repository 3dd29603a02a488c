#pragma once
// The root of the UI: lays a 1080 x 1920 reference canvas over the whole screen and places it in
// the world in front of the main camera, so UI rectangles have world corners like everything
// else and one walk draws world and UI together.
//
// Scaling: the scale factor (screen pixels per canvas unit) blends the width and height ratios
// of screen to reference geometrically by matchWidthOrHeight (0 width, 1 height). The default
// 0.5 keeps a portrait layout whole on both long phones and squarer tablets: the canvas gets a
// little taller or wider than the reference instead of cropping either way. At the 9:16 default
// window the canvas is exactly 1080 x 1920.
//
// The Canvas object must be a root and carry a RectTransform (Canvas::Create makes both); the
// UI system refits it every frame, so a resized window re-lays the UI.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class Scene;
class RectTransform;

class Canvas : public Component {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // How far in front of the camera the canvas plane lies (world units along +z).
    float planeDistance = 10.0f;
    // Canvases draw in this order (then in hierarchy order); higher is on top.
    int sortingOrder = 0;

    // A root object with a RectTransform and a Canvas.
    static Canvas& Create(Scene& scene, std::string name = "Canvas");

    void Awake() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Sizes the canvas to the screen and places it in front of the main camera.
    void FitToScreen();
};

}  // namespace pelmora
