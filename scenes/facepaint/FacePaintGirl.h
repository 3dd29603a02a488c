#pragma once
// The girl's close-up in the face-paint salon, built in the world under the interface: her
// bust, face, the painting layer over the face, eyes (open and closed), fringe, earrings,
// necklace and hat. Everything is placed by the face template's close-up rectangles
// (rig/face.json, screen pixels from the top-left), so the paint layer lies exactly on the face.

#include "engine/core/Vector.h"

namespace pelmora {

class PaintSurface;
class Scene;
class SceneObject;

// Depth of the girl's plane; tools held in front of her sit at a smaller depth.
inline constexpr float girlDepth = 10.0f;

// A rectangle of the 1080 x 1920 screen, top-left origin, y down (the rig's convention).
struct ScreenBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The world point under a screen box's centre, at `depth`.
Vector3 WorldCentreOf(const ScreenBox& box, float depth);
// Screen pixels to world units.
float WorldLengthOf(float screenPixels);

struct FacePaintGirl {
    SceneObject& root;
    // Carries the PaintSurface, its quad collider and the sprite that shows the canvas.
    SceneObject& faceMask;
    PaintSurface& surface;
    SceneObject& eyeOpenLeft;
    SceneObject& eyeOpenRight;
    SceneObject& eyeClosedLeft;
    SceneObject& eyeClosedRight;
    SceneObject& leftEarring;
    SceneObject& rightEarring;
    SceneObject& necklace;
    SceneObject& hat;
    // The close-up face on screen.
    ScreenBox faceBox;
};

// The girl of skin `skin` (0-2).
FacePaintGirl BuildFacePaintGirl(Scene& scene, int skin);

}  // namespace pelmora
