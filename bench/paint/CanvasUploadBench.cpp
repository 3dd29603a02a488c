// The painted canvas's upload to the renderer's GPU copy against one memcpy of the same bytes.
// Compare BM_CanvasUpload/side with BM_CopyUploadedBytes/side: side 64 is a brush-sized dirty
// square (a radius-32 stamp), 512 the whole face canvas after a drawing texture is set.

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "platform/paint/PaintCanvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace pelmora {
namespace {

constexpr int canvasSize = 512;

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

std::size_t SquareBytes(int side) { return static_cast<std::size_t>(side) * side * 4; }

void BM_CanvasUpload(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    const int side = static_cast<int>(state.range(0));
    auto device = RenderDevice::CreateHeadless(64, 64);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    auto canvas = std::make_shared<Texture>(canvasSize, canvasSize);
    device->Textures().Prepare(canvas);
    const int corner = (canvasSize - side) / 2;
    for (auto _ : state) {
        canvas->MarkDirty({corner, corner, side, side});
        benchmark::DoNotOptimize(device->Textures().Prepare(canvas));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SquareBytes(side)));
}

void BM_CopyUploadedBytes(benchmark::State& state) {
    const std::size_t bytes = SquareBytes(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t> source(bytes, 7);
    std::vector<std::uint8_t> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_CanvasUpload)->Arg(64)->Arg(512)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_CopyUploadedBytes)->Arg(64)->Arg(512)->ComputeStatistics("fastest", Fastest);

}  // namespace
}  // namespace pelmora
