// Disc stamps against a plain copy of the same bytes, and the area lock against a naive fill.
// Compare within one run: BM_Stamp*/r with BM_CopyTouchedBytes/r, BM_AreaLock with BM_QueueFill.

#include "bench/paint/NoisePicture.h"
#include "engine/core/Log.h"
#include "platform/paint/AreaLock.h"
#include "platform/paint/PaintCanvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <queue>
#include <utility>
#include <vector>

namespace pelmora {
namespace {

constexpr int canvasSize = 512;
// Both coordinates come to 256. Every stamp, the lock's seed and the copied spans use this one
// point, which is what makes their timings comparable.
constexpr int center = canvasSize / 2;

// A face: a skin disc of radius 200 with two black eyes, on white.
Texture MakeFaceMask() {
    // The eyes sit about 113 pixels from the centre (76 across, 84 along y), so both lie wholly
    // inside the skin disc and the centre pixel is skin. The nearest eye pixel is more than 80
    // away, so even a radius-64 stamp at the centre touches skin alone.
    Texture texture(canvasSize, canvasSize);
    std::uint8_t* pixels = texture.MutablePixels().data();
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            auto isWithin = [&](int centerX, int centerY, int radius) {
                return (x - centerX) * (x - centerX) + (y - centerY) * (y - centerY) < radius * radius;
            };
            const bool isEye = isWithin(180, 340, 30) || isWithin(332, 340, 30);
            const bool isFace = isWithin(center, center, 200);
            // The eye test has to come first: an eye pixel is also within the face radius and
            // would otherwise turn out skin-coloured.
            const std::uint8_t value[4] = {static_cast<std::uint8_t>(isEye ? 0 : isFace ? 205 : 255),
                                           static_cast<std::uint8_t>(isEye ? 0 : isFace ? 160 : 255),
                                           static_cast<std::uint8_t>(isEye ? 0 : isFace ? 130 : 255), 255};
            std::memcpy(pixels + (static_cast<std::size_t>(y) * canvasSize + x) * 4, value, 4);
        }
    }
    return texture;
}

// The brush takes a pointer to `noise`. Members are destroyed in reverse order, so declaring
// `noise` before `canvas` makes it outlive the canvas.
struct Fixture {
    Texture noise = MakeNoise(canvasSize);
    Texture mask = MakeFaceMask();
    PaintCanvas canvas;

    Fixture() {
        Log::SetStandardErrorEnabled(false);
        canvas.SetDrawingTexture(noise);
    }
};

// Built on the first call, which the benchmarks make before their timed loop. The one canvas is
// shared, so settings made by one benchmark are still there when the next starts.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Stamp(benchmark::State& state, PaintCanvas& canvas) {
    for (auto _ : state) {
        // The same spot is stamped over and over, so each iteration covers the same pixels; the
        // clobber makes the compiler treat the written memory as read.
        canvas.PaintAt(center, center);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// The face brush: the noise as its pattern, confined to the face when `isLocked`.
void StampPattern(benchmark::State& state, bool isLocked) {
    Fixture& fixture = Shared();
    fixture.canvas.SetDrawingMask(fixture.mask);
    // The lock is created for the unlocked run as well, so the two variants differ only in the
    // flag set next, and the fill itself stays out of the timing.
    fixture.canvas.CreateAreaLock(center, center);
    fixture.canvas.SetUseLockArea(isLocked);
    fixture.canvas.SetVectorBrush({.size = static_cast<int>(state.range(0)), .pattern = &fixture.noise});
    fixture.canvas.SetBrushMode(BrushMode::Pattern);
    fixture.canvas.SetDrawMode(DrawMode::Pattern);
    Stamp(state, fixture.canvas);
}

void BM_StampPattern(benchmark::State& state) { StampPattern(state, false); }
void BM_StampPatternLocked(benchmark::State& state) { StampPattern(state, true); }

void BM_StampColor(benchmark::State& state) {
    Fixture& fixture = Shared();
    fixture.canvas.SetUseLockArea(false);
    fixture.canvas.SetVectorBrush({.size = static_cast<int>(state.range(0)), .color = {0.6f, 0.4f, 0.2f, 1.0f}});
    Stamp(state, fixture.canvas);
}

// The tanning cream's settings: colour, lock, and the black test read on the mask.
void BM_StampColorLockedOffBlack(benchmark::State& state) {
    Fixture& fixture = Shared();
    fixture.canvas.SetUseLockArea(true);
    fixture.canvas.SetVectorBrush({.size = static_cast<int>(state.range(0)),
                                   .color = {0.6f, 0.4f, 0.2f, 1.0f},
                                   .mayPaintOnBlack = false,
                                   .useLockMask = true});
    Stamp(state, fixture.canvas);
}

// The floor: the same disc rows copied with memcpy, spans worked out before timing.
void BM_CopyTouchedBytes(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    struct Span {
        int row;
        int start;
        int width;
    };
    std::vector<Span> spans;
    // The test below is strict, so rows at a distance of exactly `radius` hold no pixel and are
    // left out: radius 32 gives 63 rows, from -31 to 31.
    for (int offset = -(radius - 1); offset <= radius - 1; ++offset) {
        // Grows to the widest reach still inside the disc. For radius 32 the middle row reaches 31
        // (961 < 1024), while row offset 31 reaches 7, as 961 + 49 = 1010 fits and 961 + 64 = 1025
        // does not.
        int halfWidth = 0;
        while ((halfWidth + 1) * (halfWidth + 1) + offset * offset < radius * radius) ++halfWidth;
        // The extra 1 is the centre column: a reach of 31 starts at column 225 and is 63 pixels
        // wide.
        spans.push_back({center + offset, center - halfWidth, 2 * halfWidth + 1});
    }
    std::vector<std::uint8_t> source(static_cast<std::size_t>(canvasSize) * canvasSize * 4, 3);
    std::vector<std::uint8_t> destination(source.size(), 0);
    for (auto _ : state) {
        for (const Span& span : spans) {
            // Pixel index times four bytes. The first span for radius 32 is row 225, column 249,
            // so it starts at byte (225 * 512 + 249) * 4 = 461796.
            const std::size_t offset = (static_cast<std::size_t>(span.row) * canvasSize + span.start) * 4;
            std::memcpy(destination.data() + offset, source.data() + offset, static_cast<std::size_t>(span.width) * 4);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_AreaLock(benchmark::State& state) {
    const Texture mask = MakeFaceMask();
    for (auto _ : state) {
        // The lock is also destroyed at the end of each pass, so the time covers both building and
        // releasing it.
        std::optional<AreaLock> lock = AreaLock::Create(mask, center, center, PaintCanvas::defaultColorThreshold);
        benchmark::DoNotOptimize(lock);
    }
}

// What the scanline fill replaces: one queue entry and one colour comparison per neighbour.
void BM_QueueFill(benchmark::State& state) {
    const Texture mask = MakeFaceMask();
    const std::uint8_t* pixels = mask.Pixels().data();
    // Mask, seed point and threshold match BM_AreaLock, so the two start from the same problem.
    const int threshold = PaintCanvas::defaultColorThreshold;
    for (auto _ : state) {
        // Allocated and zeroed inside the loop, so every pass starts unmarked and pays for its own
        // 262144-byte region.
        std::vector<std::uint8_t> region(static_cast<std::size_t>(canvasSize) * canvasSize, 0);
        const std::uint8_t* seed = pixels + (static_cast<std::size_t>(center) * canvasSize + center) * 4;
        // Compares with the seed pixel, not with the neighbour the fill came from, so a slow
        // gradient cannot carry the fill step by step away from the seed colour. One channel over
        // the threshold is enough to reject a pixel.
        auto isInClass = [&](int x, int y) {
            const std::uint8_t* pixel = pixels + (static_cast<std::size_t>(y) * canvasSize + x) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                if (std::abs(pixel[channel] - seed[channel]) > threshold) return false;
            }
            return true;
        };
        std::queue<std::pair<int, int>> pending;
        pending.push({center, center});
        // Pixels are marked when queued, not when taken out; otherwise several neighbours could
        // queue the same pixel before its turn came.
        region[static_cast<std::size_t>(center) * canvasSize + center] = 1;
        while (!pending.empty()) {
            // This has to be a copy, because the pop on the next line destroys the front entry.
            const auto [x, y] = pending.front();
            pending.pop();
            const std::pair<int, int> neighbours[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nextX, nextY] : neighbours) {
                // Must precede the lookup: x = -1 would otherwise land on the last pixel of the
                // row before.
                if (nextX < 0 || nextY < 0 || nextX >= canvasSize || nextY >= canvasSize) continue;
                std::uint8_t& mark = region[static_cast<std::size_t>(nextY) * canvasSize + nextX];
                // The mark is checked first, which spares visited pixels the colour comparison.
                if (mark != 0 || !isInClass(nextX, nextY)) continue;
                mark = 1;
                pending.push({nextX, nextY});
            }
        }
        benchmark::DoNotOptimize(region.data());
    }
}

// The machine is shared: the fastest repetition is the one least disturbed by neighbours.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// The arguments are radii and are the same for the copy and the stamps, so results pair up by
// radius. The "fastest" figure is taken over repetitions, so it needs a run with several of them.
BENCHMARK(BM_CopyTouchedBytes)->Arg(32)->Arg(48)->Arg(64)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_StampPattern)->Arg(32)->Arg(48)->Arg(64)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_StampColor)->Arg(32)->Arg(48)->Arg(64)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_StampPatternLocked)->Arg(32)->Arg(48)->Arg(64)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_StampColorLockedOffBlack)->Arg(32)->Arg(48)->Arg(64)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_AreaLock)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);
BENCHMARK(BM_QueueFill)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

}  // namespace
}  // namespace pelmora

// Supplies `main` for the program; a second one linked into the same program would clash with it.
BENCHMARK_MAIN();
