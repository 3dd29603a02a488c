// One frame of a held face brush on the 512 x 512 surface: the stroke step to this frame's
// texture coordinate (a radius-32 pattern disc, the gap to the last frame filled) and the upload
// of the dirty area to the renderer's GPU copy. The finger sweeps across the face and back, about
// 8 canvas pixels a frame, as a child drags the brush.

#include "bench/paint/NoisePicture.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "paint/PaintSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace pelmora {
namespace {

constexpr int canvasSize = 512;

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void BM_HeldBrushFrame(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    auto device = RenderDevice::CreateHeadless(64, 64);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    PaintSurface surface;
    surface.SetDrawingTexture(Texture(canvasSize, canvasSize));
    const Texture design = MakeNoise(canvasSize);
    surface.SetVectorBrush({.size = 32, .pattern = &design});
    surface.SetBrushMode(BrushMode::Pattern);
    surface.SetDrawMode(DrawMode::Pattern);
    surface.SetDrawingEnabled(true);
    const std::shared_ptr<Texture> shown = surface.CanvasTexture();
    device->Textures().Prepare(shown);

    constexpr float step = 8.0f / canvasSize;
    float u = 0.1f;
    float direction = 1.0f;
    for (auto _ : state) {
        u += direction * step;
        if (u > 0.9f || u < 0.1f) direction = -direction;
        surface.PaintFrame(Vector2{u, 0.5f});
        benchmark::DoNotOptimize(device->Textures().Prepare(shown));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_HeldBrushFrame)->ComputeStatistics("fastest", Fastest);

}  // namespace
}  // namespace pelmora
