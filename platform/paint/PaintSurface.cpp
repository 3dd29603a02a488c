#include "platform/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QuadCollider.h"
#include "engine/ui/Camera.h"

namespace pelmora {
namespace {

// u = 1 (the far edge) still belongs to the last pixel rather than one past it.
int PixelAlong(float coordinate, int size) {
    if (!std::isfinite(coordinate)) return 0;
    const double pixel = std::floor(static_cast<double>(coordinate) * size);
    return static_cast<int>(std::clamp(pixel, 0.0, static_cast<double>(size - 1)));
}

}  // namespace

// The handle's control block holds the canvas, so the texture it points into lives as long as
// anyone draws it.
PaintSurface::PaintSurface()
    : canvas(std::make_shared<PaintCanvas>()),
      canvasTexture(std::shared_ptr<Texture>(canvas, &canvas->CanvasTexture())) {}

void PaintSurface::Awake() {
    if (surfaceCollider == nullptr) surfaceCollider = GetComponent<QuadCollider>();
}

// A second finger taking the pointer over needs no care of its own: its press comes a frame
// after the first finger's release, and that frame, with nothing held, ended the stroke.
void PaintSurface::Update() {
    if (drawingEnabled) PaintFrame(SurfaceHitThisFrame());
}

std::optional<Vector2> PaintSurface::SurfaceHitThisFrame() const {
    if (surfaceCollider == nullptr || !Input::IsPointerHeld() || Input::IsPressTakenByUi()) return std::nullopt;
    const std::optional<Vector3> origin = RayOrigin();
    if (!origin) return std::nullopt;
    const std::optional<RaycastHit> hit = Physics::Raycast(GetEngine(), *origin);
    if (!hit || hit->collider != surfaceCollider) return std::nullopt;
    return hit->textureCoordinate;
}

std::optional<Vector3> PaintSurface::RayOrigin() const {
    if (useAlternativeRay && !raySource.IsEmpty()) {
        const Transform* source = raySource.Get();
        if (source == nullptr) return std::nullopt;
        return source->Position();
    }
    const Camera* camera = rayCamera != nullptr ? rayCamera : Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Vector2 pointer = Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
}

// A stroke must not resume across a pause of the object: the finger has moved on meanwhile.
void PaintSurface::OnDisable() { canvas->EndStroke(); }

bool PaintSurface::SetDrawingTexture(const Texture& texture) {
    if (!canvas->SetDrawingTexture(texture)) return false;
    canvas->EndStroke();
    SetFlatImageShown(true);
    SetMeshRendererShown(false);
    return true;
}

bool PaintSurface::SetDrawingTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        Log::Error("painting surface " + GetSceneObject().Path() + ": no drawing texture given, canvas kept");
        return false;
    }
    return SetDrawingTexture(*texture);
}

void PaintSurface::SetFlatImageShown(bool isShown) {
    if (flatImage != nullptr) flatImage->SetEnabled(isShown);
}

void PaintSurface::SetMeshRendererShown(bool isShown) {
    if (meshRenderer != nullptr) meshRenderer->SetEnabled(isShown);
}

void PaintSurface::SetDrawingMask(const Texture& mask) { canvas->SetDrawingMask(mask); }

bool PaintSurface::CreateAreaLock(int x, int y) { return canvas->CreateAreaLock(x, y); }

void PaintSurface::SetUseLockArea(bool use) { canvas->SetUseLockArea(use); }

void PaintSurface::SetUseThreshold(bool use) { canvas->SetUseThreshold(use); }

void PaintSurface::SetColorThreshold(int threshold) { canvas->SetColorThreshold(threshold); }

void PaintSurface::SetVectorBrush(const VectorBrush& brush) { canvas->SetVectorBrush(brush); }

void PaintSurface::SetBrushMode(BrushMode mode) { canvas->SetBrushMode(mode); }

void PaintSurface::SetDrawMode(DrawMode mode) { canvas->SetDrawMode(mode); }

// Switching the ray's origin mid-stroke would join two unrelated points with a line.
void PaintSurface::SetUseAlternativeRay(bool use) {
    if (use != useAlternativeRay) canvas->EndStroke();
    useAlternativeRay = use;
}

void PaintSurface::SetDrawingEnabled(bool enabled) {
    drawingEnabled = enabled;
    if (!enabled) canvas->EndStroke();
}

void PaintSurface::PaintFrame(std::optional<Vector2> textureCoordinate) {
    if (!drawingEnabled || !textureCoordinate || canvas->Width() == 0 || canvas->Height() == 0) {
        canvas->EndStroke();
        return;
    }
    canvas->StrokeTo(PixelAlong(textureCoordinate->x, canvas->Width()), PixelAlong(textureCoordinate->y, canvas->Height()));
}

}  // namespace pelmora
