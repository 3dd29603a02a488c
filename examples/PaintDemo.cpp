#include "examples/PaintDemo.h"

#include "engine/core/Scene.h"
#include "engine/physics/QuadCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "platform/paint/PaintSurface.h"
#include "examples/PaintDemoFinger.h"

namespace pelmora {
namespace {

constexpr float pixelsPerUnit = 100.0f;
constexpr int faceSize = 512;

// Canvas pixels count from the bottom left corner, while the layer is centred on the world origin.
// The drag's start (90, 317) becomes ((90 - 256) / 100, (317 - 256) / 100) = (-1.66, 0.61).
Vector3 FaceWorldPoint(Vector2 canvasPixel) {
    const float half = static_cast<float>(faceSize) / 2.0f;
    return {(canvasPixel.x - half) / pixelsPerUnit, (canvasPixel.y - half) / pixelsPerUnit, 0.0f};
}

}  // namespace

void BuildPaintDemo(Scene& scene) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<Camera>().backgroundColor = {0.55f, 0.8f, 0.95f, 1.0f};

    // The paint goes on a clear layer in front of the face, as in the salon, so the design's
    // transparent parts leave the face showing.
    SceneObject& face = scene.CreateObject("Face");
    face.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    face.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite("Characters/Face/face_0");

    SceneObject& layer = scene.CreateObject("Face paint");
    // 512 / 100 gives 5.12 units a side, the same scale FaceWorldPoint uses.
    layer.AddComponent<QuadCollider>().size = {faceSize / pixelsPerUnit, faceSize / pixelsPerUnit};
    auto& flat = layer.AddComponent<SpriteRenderer>();
    auto& surface = layer.AddComponent<PaintSurface>();
    surface.flatImage = &flat;
    // The layer gets a sprite only once the surface has accepted the texture, as the sprite shows
    // the surface's own canvas.
    if (surface.SetDrawingTexture(Texture(faceSize, faceSize))) {
        Sprite canvas;
        canvas.texture = surface.CanvasTexture();
        canvas.rect = {0, 0, surface.Width(), surface.Height()};
        flat.sprite = canvas;
    }
    // If the design does not load, the brush and modes stay as they were, but drawing is still
    // enabled.
    if (const std::shared_ptr<Texture> design = Resources::LoadTexture("Items/Butterflies/butterfly_0")) {
        surface.SetVectorBrush({.size = PaintDemoDrag::brushSize, .pattern = design.get()});
        surface.SetBrushMode(BrushMode::Pattern);
        surface.SetDrawMode(DrawMode::Pattern);
    }
    surface.SetDrawingEnabled(true);

    auto& finger = scene.CreateObject("Finger").AddComponent<PaintDemoFinger>();
    finger.from = FaceWorldPoint(PaintDemoDrag::from);
    finger.to = FaceWorldPoint(PaintDemoDrag::to);
    finger.moveFrames = PaintDemoDrag::frames;
}

}  // namespace pelmora
