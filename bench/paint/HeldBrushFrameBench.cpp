// One frame of a held face brush on the 512 x 512 surface: the stroke step to this frame's
// texture coordinate (a radius-32 pattern disc, the gap to the last frame filled) and the upload
// of the dirty area to the renderer's GPU copy. The finger sweeps across the face and back, about
// 8 canvas pixels a frame, as a child drags the brush.
//
// BM_HeldPointerFrame runs the same stroke through a whole engine frame: the moved pointer, the
// surface's ray from the camera onto its quad collider, the stamp, and the upload.

#include "bench/paint/NoisePicture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "platform/paint/PaintSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace pelmora {
namespace {

constexpr int canvasSize = 512;

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void UseFaceBrush(PaintSurface& surface, const Texture& design) {
    surface.SetDrawingTexture(Texture(canvasSize, canvasSize));
    surface.SetVectorBrush({.size = 32, .pattern = &design});
    surface.SetBrushMode(BrushMode::Pattern);
    surface.SetDrawMode(DrawMode::Pattern);
    surface.SetDrawingEnabled(true);
}

// Across the face and back between u = 0.1 and 0.9, 8 canvas pixels a frame.
class Sweep {
public:
    float Next() {
        u += direction * step;
        if (u > 0.9f || u < 0.1f) direction = -direction;
        return u;
    }

private:
    static constexpr float step = 8.0f / canvasSize;
    float u = 0.1f;
    float direction = 1.0f;
};

void BM_HeldBrushFrame(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    auto device = RenderDevice::CreateHeadless(64, 64);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    PaintSurface surface;
    const Texture design = MakeNoise(canvasSize);
    UseFaceBrush(surface, design);
    const std::shared_ptr<Texture> shown = surface.CanvasTexture();
    device->Textures().Prepare(shown);

    Sweep sweep;
    for (auto _ : state) {
        surface.PaintFrame(Vector2{sweep.Next(), 0.5f});
        benchmark::DoNotOptimize(device->Textures().Prepare(shown));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HeldPointerFrame(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    auto device = RenderDevice::CreateHeadless(64, 64);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    Input::Reset();
    Engine engine(std::make_unique<SimulatedClock>(60));
    engine.AddSystem<InputSystem>();
    const Texture design = MakeNoise(canvasSize);
    // The face fills 5.12 of the camera's 10 world units top to bottom.
    constexpr float faceWorldSize = canvasSize / 100.0f;
    PaintSurface* surface = nullptr;
    engine.Registry().Register("HeldPointerFrame", [&surface, &design](Scene& scene) {
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Camera>();
        SceneObject& face = scene.CreateObject("Face");
        face.AddComponent<QuadCollider>().size = {faceWorldSize, faceWorldSize};
        surface = &face.AddComponent<PaintSurface>();
        UseFaceBrush(*surface, design);
    });
    engine.LoadScene("HeldPointerFrame");
    const std::shared_ptr<Texture> shown = surface->CanvasTexture();
    device->Textures().Prepare(shown);
    const float pixelsPerWorldUnit = static_cast<float>(Screen::Height()) / 10.0f;
    const auto screenPointOf = [pixelsPerWorldUnit](float u) {
        return Vector2{static_cast<float>(Screen::Width()) / 2.0f + (u - 0.5f) * faceWorldSize * pixelsPerWorldUnit,
                       static_cast<float>(Screen::Height()) / 2.0f};
    };
    Sweep sweep;
    Input::InjectPointerDown(screenPointOf(sweep.Next()));
    engine.Step();

    for (auto _ : state) {
        Input::InjectPointerMove(screenPointOf(sweep.Next()));
        engine.Step();
        benchmark::DoNotOptimize(device->Textures().Prepare(shown));
    }
    state.SetItemsProcessed(state.iterations());
    const std::span<const std::uint8_t> pixels = surface->PixelBuffer();
    if (std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t byte) { return byte == 0; })) {
        state.SkipWithError("the held pointer painted nothing: the ray missed the face");
    }
    Input::Reset();
}

BENCHMARK(BM_HeldBrushFrame)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_HeldPointerFrame)->ComputeStatistics("fastest", Fastest);

}  // namespace
}  // namespace pelmora
