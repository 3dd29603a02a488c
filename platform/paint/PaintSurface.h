#pragma once
// A painting surface on a scene object: a canvas texture shown through the object's flat image,
// painted by the pointer (or a ray source such as a brush tip) wherever a ray from the camera
// meets the object's own quad collider first.
//
// The object carries a QuadCollider (the ray target: its texture coordinate (u, v), v = 0 the
// bottom edge, picks the canvas pixel), a flat image that shows the canvas, and optionally the
// object's original picture ("mesh renderer"), which is hidden once a drawing texture is set.
//
// Every frame, while drawing is enabled and the pointer is held down, the surface casts a ray
// along +z from the camera through the pointer (or, with use alternative ray on, from the ray
// source's world position) and paints at canvas pixel (floor(u * width), floor(v * height)) when
// the first collider hit is its own. Between two frames of one stroke the canvas fills the gap;
// a frame that misses, a release, a new press or drawing switched off ends the stroke, so the
// next one does not join it with a line.
//
// The tool ray starts in the ray source's own plane, not at the camera: a held tool lies in
// front of the face, and its own collider (or its holder's) must not hide the face from its tip.
// On screen it is the same line as the camera's ray through the source's screen position.
//
// One pointer: the input layer follows a single finger. With multi-touch off a second finger is
// ignored; with it on, the second finger takes the pointer over as a release and a new press,
// which ends the stroke, so two fingers never join their points with a line. A press taken by a
// UI control (a button over the face) does not paint.
//
// The canvas rules (discs, patterns, brush alpha, additive, black, area lock, mask) are those of
// PaintCanvas. The canvas texture marks what changed; the renderer uploads only that, once a frame.
//
// Painting happens in this component's Update, so a ray source moved by an object updated later
// in the hierarchy is read where it stood in the previous frame; place surfaces after their tools.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Texture.h"
#include "platform/paint/PaintCanvas.h"

namespace pelmora {

class Camera;
class QuadCollider;
class Transform;

class PaintSurface : public Component {
public:
    // Scene fields. Left empty, Awake fills the collider with the object's own QuadCollider; the
    // camera empty means the main camera, looked up every frame.
    QuadCollider* surfaceCollider = nullptr;
    // The drawing component (a RawImage, or a SpriteRenderer with a texture) that the scene gives
    // CanvasTexture() once; it is switched on by SetDrawingTexture. Optional.
    Component* flatImage = nullptr;
    // The object's original picture (any drawing component); switched off. Optional.
    Component* meshRenderer = nullptr;
    Camera* rayCamera = nullptr;

    PaintSurface();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The canvas becomes a copy of the texture (its size and every pixel), the flat image shows
    // it and is switched on, the mesh renderer is switched off; returns true. An empty texture,
    // or no texture, is refused: a logged error, nothing changes, false.
    bool SetDrawingTexture(const Texture& texture);
    bool SetDrawingTexture(const std::shared_ptr<Texture>& texture);
    // For scenes that show or hide the layers after setting the texture (an invisible tan layer).
    void SetFlatImageShown(bool isShown);
    void SetMeshRendererShown(bool isShown);

    // The mask picture the area lock and the black test read (PaintCanvas::SetDrawingMask).
    void SetDrawingMask(const Texture& mask);
    // The region strokes are confined to while use lock area is on, grown from canvas pixel
    // (x, y); false (logged) for a seed outside the canvas, the previous lock kept.
    bool CreateAreaLock(int x, int y);
    void SetUseLockArea(bool use);
    void SetUseThreshold(bool use);
    // Per-channel colour distance that use threshold allows (PaintCanvas::defaultColorThreshold).
    void SetColorThreshold(int threshold);

    // A circular brush of radius brush.size canvas pixels, painting brush.color, or with a
    // pattern the pattern's pixels at the same canvas coordinates (once brush mode and draw mode
    // are both Pattern). The pattern is copied. Resets brush mode and draw mode to Default.
    void SetVectorBrush(const VectorBrush& brush);
    void SetBrushMode(BrushMode mode);
    void SetDrawMode(DrawMode mode);

    // With use alternative ray on and a ray source set, strokes follow the ray source's screen
    // position instead of the pointer. Once the source's object is destroyed the surface paints
    // nothing until it is given another source (or none, for the pointer again).
    void SetRaySource(Transform* source) { raySource = source; }
    void SetUseAlternativeRay(bool use);
    // Off ends any stroke at once.
    void SetDrawingEnabled(bool enabled);

    // nullptr once the source's object is destroyed.
    Transform* RaySource() const { return raySource.Get(); }
    bool UsesAlternativeRay() const { return useAlternativeRay; }
    bool IsDrawingEnabled() const { return drawingEnabled; }
    BrushMode GetBrushMode() const { return canvas->GetBrushMode(); }
    DrawMode GetDrawMode() const { return canvas->GetDrawMode(); }

    int Width() const { return canvas->Width(); }
    int Height() const { return canvas->Height(); }
    // The canvas as 4 bytes a pixel (red, green, blue, alpha), rows from the bottom up, each row
    // left to right: exactly width * height * 4 bytes (the saved face mask copies it).
    std::span<const std::uint8_t> PixelBuffer() const { return canvas->PixelBuffer(); }
    // What the flat image draws: the same texture for the surface's whole life (a new drawing
    // texture of another size changes its id, so the renderer re-creates its GPU copy); it stays
    // valid after the surface is gone.
    std::shared_ptr<Texture> CanvasTexture() const { return canvasTexture; }
    // The canvas itself, for direct stamps (tests, tools that paint without a ray).
    PaintCanvas& Canvas() { return *canvas; }

    // Whether this frame's ray (as drawing would cast it) meets this surface first, drawing on or off.
    bool IsHitThisFrame() const { return SurfaceHitThisFrame().has_value(); }

    // One frame of a stroke: the texture coordinate (u, v in 0..1, v = 0 the bottom edge) where
    // this frame's ray met this surface first continues the stroke to canvas pixel
    // (floor(u * width), floor(v * height)); none (a miss, nothing held) ends it. Does nothing
    // while drawing is disabled.
    void PaintFrame(std::optional<Vector2> textureCoordinate);

private:
    // Where this frame's ray meets this surface first; none when it meets nothing, another
    // collider first, or no pointer is held.
    std::optional<Vector2> SurfaceHitThisFrame() const;
    std::optional<Vector3> RayOrigin() const;

    // Shared so the texture handed to the renderer keeps the canvas alive.
    std::shared_ptr<PaintCanvas> canvas;
    std::shared_ptr<Texture> canvasTexture;
    ObjectHandle<Transform> raySource;
    bool useAlternativeRay = false;
    bool drawingEnabled = false;
};

}  // namespace pelmora
