// Drawing through the device against the same work sent straight to SDL, on the headless
// 1080 x 1920 software renderer; texture upload and capture against a memcpy of their bytes.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchScene.h"

namespace pelmora::bench {
namespace {

// Holds each of the four sprites twice, at the same index: as a Sprite for the device and as a raw
// SDL texture. The device is the first member and so is destroyed last; the destructor body frees
// the raw textures while their renderer still exists.
struct SpriteFrame {
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(screenWidth, screenHeight);
    std::vector<Sprite> sprites;
    std::vector<SDL_Texture*> rawTextures;

    SpriteFrame() {
        for (int i = 0; i < 4; ++i) {
            Sprite sprite;
            sprite.texture = MakeSpriteTexture(i);
            sprite.rect = {0, 0, spriteSide, spriteSide};
            sprites.push_back(sprite);
            // The straight-SDL side gets its own copy, uploaded top-down as SDL expects.
            SDL_Texture* raw = SDL_CreateTexture(device->NativeRenderer(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, spriteSide, spriteSide);
            std::vector<std::uint8_t> topDown(sprite.texture->Pixels().size());
            const std::size_t rowBytes = spriteSide * 4;
            for (int row = 0; row < spriteSide; ++row) {
                // Reverses the row order: output row 0 comes from source row 255, and row 255 from
                // source row 0.
                std::memcpy(topDown.data() + row * rowBytes,
                            sprite.texture->Pixels().data() + (spriteSide - 1 - row) * rowBytes, rowBytes);
            }
            SDL_UpdateTexture(raw, nullptr, topDown.data(), static_cast<int>(rowBytes));
            // Blending lets the discs' soft alpha edges mix with what lies beneath them. Linear
            // scaling matters in the turned-sprite runs, where 256 pixels are stretched to 300.
            SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
            rawTextures.push_back(raw);
        }
    }
    ~SpriteFrame() {
        for (SDL_Texture* raw : rawTextures) SDL_DestroyTexture(raw);
    }
};

void BM_DeviceSpriteFrame(benchmark::State& state) {
    SpriteFrame frame;
    // Placements and textures are made before the loop, so building them is not timed. The same
    // count gives the same positions on the SDL side.
    const auto placements = SpreadPlacements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frame.device->BeginFrame({0.2f, 0.2f, 0.3f, 1});
        for (std::size_t i = 0; i < placements.size(); ++i) {
            frame.device->DrawSprite(frame.sprites[i % 4], placements[i]);
        }
        frame.device->Present();
    }
}
BENCHMARK(BM_DeviceSpriteFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void SdlSpriteFrame(benchmark::State& state, SDL_RendererFlip flip) {
    SpriteFrame frame;
    SDL_Renderer* renderer = frame.device->NativeRenderer();
    const auto placements = SpreadPlacements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same clear colour as the device run in bytes: 0.2 * 255 = 51 and 0.3 * 255 = 76.5,
        // rounded to 77.
        SDL_SetRenderDrawColor(renderer, 51, 51, 77, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const SpritePlacement& placement = placements[i];
            // SDL wants the top-left corner where a placement holds the centre. A 256-pixel sprite
            // centred at 540 starts at 412.
            const SDL_FRect target{placement.centerX - placement.width / 2, placement.centerY - placement.height / 2,
                                   placement.width, placement.height};
            SDL_RenderCopyExF(renderer, frame.rawTextures[i % 4], nullptr, &target, 0.0, nullptr, flip);
        }
        // SDL may only queue the copies; the flush makes the drawing itself happen inside the
        // timed loop.
        SDL_RenderFlush(renderer);
    }
}

// The raw copies were uploaded top-down, so they appear upright without a flip.
void BM_SdlRenderCopySpriteFrame(benchmark::State& state) { SdlSpriteFrame(state, SDL_FLIP_NONE); }
BENCHMARK(BM_SdlRenderCopySpriteFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Why GPU copies are kept top-down: drawing bottom-up copies flipped costs this.
void BM_SdlRenderCopyFlippedSpriteFrame(benchmark::State& state) { SdlSpriteFrame(state, SDL_FLIP_VERTICAL); }
BENCHMARK(BM_SdlRenderCopyFlippedSpriteFrame)->Arg(100)->Unit(benchmark::kMillisecond);

// One turned 256 x 256 sprite scaled to 300 x 300 (a spinning loading picture): through the
// device, against SDL's own software rotation of the same copy and against the upright copy.
void TurnedSprite(benchmark::State& state, bool isThroughDevice, double degrees) {
    SpriteFrame frame;
    const SpritePlacement placement{.centerX = 540, .centerY = 800, .width = 300, .height = 300,
                                    .rotationDegrees = static_cast<float>(degrees)};
    // The same square as `placement`, given by its corner: 540 - 150 = 390 and 800 - 150 = 650.
    const SDL_FRect target{390, 650, 300, 300};
    // The screen is not cleared between passes, so the time is that of one sprite and its flush.
    for (auto _ : state) {
        if (isThroughDevice) {
            frame.device->DrawSprite(frame.sprites[0], placement);
        } else {
            // SDL turns clockwise for positive angles, hence the minus sign for the opposite
            // sense. A null centre makes it turn about the middle of the target.
            SDL_RenderCopyExF(frame.device->NativeRenderer(), frame.rawTextures[0], nullptr, &target, -degrees, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderFlush(frame.device->NativeRenderer());
    }
}

void BM_DeviceTurnedSprite(benchmark::State& state) { TurnedSprite(state, true, 75.0); }
BENCHMARK(BM_DeviceTurnedSprite)->Unit(benchmark::kMicrosecond);

void BM_SdlRenderCopyExTurnedSprite(benchmark::State& state) { TurnedSprite(state, false, 75.0); }
BENCHMARK(BM_SdlRenderCopyExTurnedSprite)->Unit(benchmark::kMicrosecond);

void BM_SdlRenderCopyUprightSprite(benchmark::State& state) { TurnedSprite(state, false, 0.0); }
BENCHMARK(BM_SdlRenderCopyUprightSprite)->Unit(benchmark::kMicrosecond);

void BM_TextureUpload512(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(64, 64);
    auto texture = std::make_shared<Texture>(512, 512);
    // The first Prepare runs untimed, which keeps first-use work out of the loop.
    device->Textures().Prepare(texture);
    for (auto _ : state) {
        // The pixels never change here, so marking them is what gives Prepare something to upload
        // on each pass.
        texture->MarkAllDirty();
        benchmark::DoNotOptimize(device->Textures().Prepare(texture));
    }
    // One pass counts as 1048576 bytes, the same as in BM_Memcpy512, so the two reported rates
    // compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 512 * 512 * 4);
}
BENCHMARK(BM_TextureUpload512);

void BM_Memcpy512(benchmark::State& state) {
    const std::vector<std::uint8_t> source(512 * 512 * 4, 7);
    // Constructing both vectors writes all their bytes, so first-touch memory costs fall before
    // the timing.
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 512 * 512 * 4);
}
BENCHMARK(BM_Memcpy512);

void BM_CaptureInto1080x1920(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(screenWidth, screenHeight);
    device->BeginFrame({0.5f, 0.4f, 0.3f, 1});
    // One picture is reused for all passes, so its allocation is not timed, unlike in
    // BM_CaptureNew1080x1920.
    Texture picture(screenWidth, screenHeight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(device->CaptureScreenInto(picture));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CaptureInto1080x1920)->Unit(benchmark::kMillisecond);

// A fresh picture each time, as the final screen makes one per photo.
void BM_CaptureNew1080x1920(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(screenWidth, screenHeight);
    // The frame is begun once and nothing more is drawn, so each capture reads the same plain
    // colour.
    device->BeginFrame({0.5f, 0.4f, 0.3f, 1});
    // The returned picture is dropped on every pass, so creating and freeing it are part of the
    // time.
    for (auto _ : state) benchmark::DoNotOptimize(device->CaptureScreen());
}
BENCHMARK(BM_CaptureNew1080x1920)->Unit(benchmark::kMillisecond);

void BM_Memcpy1080x1920(benchmark::State& state) {
    // The captured picture's size, 1080 * 1920 * 4 = 8294400 bytes. No byte rate is reported here,
    // so compare the times per pass.
    const std::vector<std::uint8_t> source(static_cast<std::size_t>(screenWidth) * screenHeight * 4, 7);
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora::bench
