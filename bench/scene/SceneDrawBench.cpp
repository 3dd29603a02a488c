// One headless 1080 x 1920 frame of alpha-blended 256 x 256 sprites drawn through the scene graph
// (Image components under a Canvas, walked and placed by the SceneRenderer), against the same
// sprites sent straight to SDL_RenderCopy on the same renderer.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace pelmora {
namespace {

// Used for both the texture and the drawn size, so sprites are drawn at one texel per pixel.
constexpr int side = 256;

// A disc with a soft alpha edge, so every pixel blends.
std::shared_ptr<Texture> MakeSoftDisc() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the centre in radii: 0 at (128, 128), 0.5 at (192, 128), about 1.41 at
            // the corner (0, 0).
            const float distance = std::hypot(static_cast<float>(x) - side / 2.0f, static_cast<float>(y) - side / 2.0f) / (side / 2.0f);
            const std::size_t offset = static_cast<std::size_t>((y * side + x) * 4);
            pixels[offset] = 240;
            // The ramps stay within a byte: at 255 the quarter is 63, giving at most 183 here and
            // 223 in the next channel.
            pixels[offset + 1] = static_cast<std::uint8_t>(120 + x / 4);
            pixels[offset + 2] = static_cast<std::uint8_t>(160 + y / 4);
            // Alpha falls from 230 at the centre to 0 at the rim; halfway out it is 115. The clamp
            // matters in the corners, where 1 - distance is negative and converting it to an
            // unsigned byte would be undefined.
            pixels[offset + 3] = static_cast<std::uint8_t>(std::clamp(1.0f - distance, 0.0f, 1.0f) * 230.0f);
        }
    }
    return std::make_shared<Texture>(side, side, std::move(pixels));
}

// Deterministic top-left corners (device pixels) spread over the screen.
std::vector<SDL_FRect> Spread(int count) {
    std::vector<SDL_FRect> places;
    for (int index = 0; index < count; ++index) {
        // The remainders, below 1080 - 256 = 824 and 1920 - 256 = 1664, keep each sprite wholly on
        // screen. Index 3 gives x = 1011 % 824 = 187 and y = 1623.
        const float x = static_cast<float>((index * 337) % (Screen::defaultWidth - side));
        const float y = static_cast<float>((index * 541) % (Screen::defaultHeight - side));
        places.push_back({x, y, static_cast<float>(side), static_cast<float>(side)});
    }
    return places;
}

// Both benchmarks build this same scene, so they share the renderer setup and the sprite places.
// The renderer pointer is borrowed from the engine, which owns the system.
struct SceneFixture {
    explicit SceneFixture(int count) : engine(std::make_unique<SimulatedClock>()) {
        Log::SetStandardErrorEnabled(false);
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
        renderer = &engine.AddSystem<SceneRenderer>(RenderDevice::CreateHeadless());
        Scene& scene = engine.ActiveScene();
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        SceneObject& canvas = Canvas::Create(scene).GetSceneObject();
        const std::shared_ptr<Texture> disc = MakeSoftDisc();
        Sprite sprite;
        sprite.texture = disc;
        sprite.rect = {0, 0, side, side};
        // Moves each top-left corner to a sprite centre and flips y, which grows upwards on the
        // canvas. A place at (0, 0) becomes (128 - 540, 960 - 128) = (-412, 832).
        for (const SDL_FRect& place : Spread(count)) {
            // Canvas units equal device pixels at 1080 x 1920; the canvas origin is its centre.
            const RectLayout layout{.anchoredPosition = {place.x + side / 2.0f - Screen::defaultWidth / 2.0f,
                                                         Screen::defaultHeight / 2.0f - (place.y + side / 2.0f)},
                                    .sizeDelta = {static_cast<float>(side), static_cast<float>(side)}};
            RectTransform::Create(canvas, "Sprite", layout).GetSceneObject().AddComponent<Image>().sprite = sprite;
        }
        // Kept so the straight SDL variant can prepare the very texture the images use.
        texture = disc;
    }

    Engine engine;
    SceneRenderer* renderer = nullptr;
    std::shared_ptr<Texture> texture;
};

void SceneGraphFrame(benchmark::State& state) {
    SceneFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // No engine step runs here, so the time covers drawing and presenting but no frame
        // updates.
        fixture.renderer->DrawNow(fixture.engine);
        fixture.renderer->Device()->Present();
    }
}

void StraightSdlFrame(benchmark::State& state) {
    SceneFixture fixture(static_cast<int>(state.range(0)));
    RenderDevice& device = *fixture.renderer->Device();
    SDL_Renderer* native = device.NativeRenderer();
    const TexturePlacement placed = *device.Textures().Prepare(fixture.texture);
    const SDL_Rect source{placed.x, placed.y, fixture.texture->Width(), fixture.texture->Height()};
    const std::vector<SDL_FRect> places = Spread(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        device.BeginFrame({0, 0, 0, 1});
        for (const SDL_FRect& place : places) SDL_RenderCopyF(native, placed.page, &source, &place);
        device.Present();
    }
}

// The argument is the sprite count; comparing 100 with 300 separates the cost per sprite from the
// fixed cost of a frame.
BENCHMARK(SceneGraphFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(StraightSdlFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
