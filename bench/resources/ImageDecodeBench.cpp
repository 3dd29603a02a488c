// Decoding the largest art files: our reader against the old path (SDL2_image's IMG_Load,
// then every row copied into its bottom-up place) and against libspng alone. Every variant
// reads the file too, as a scene start does.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/png/Png.h"
#include "engine/png/internal/PngUnfilter.h"
#include "engine/resources/Texture.h"

namespace pelmora {
namespace {

std::string ArtPath(const char* name) { return std::string(PELMORA_SOURCE_DIR "/assets/") + name; }

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void DecodeWithOurReader(benchmark::State& state, const char* name) {
    const std::string path = ArtPath(name);
    for (auto _ : state) {
        const PngDecoding decoding = DecodePngQuietly(ReadFile(path));
        if (!decoding.texture) {
            state.SkipWithError(decoding.failure.c_str());
            break;
        }
        benchmark::DoNotOptimize(decoding.texture->Pixels().data());
    }
}

void DecodeWithLibspng(benchmark::State& state, const char* name) {
    const std::string path = ArtPath(name);
    for (auto _ : state) {
        const PngDecoding decoding = DecodePngWithLibspng(ReadFile(path));
        if (!decoding.texture) {
            state.SkipWithError(decoding.failure.c_str());
            break;
        }
        benchmark::DoNotOptimize(decoding.texture->Pixels().data());
    }
}

// What Resources did before it had a reader of its own.
void DecodeWithSdlImageAndRowCopy(benchmark::State& state, const char* name) {
    const std::string path = ArtPath(name);
    for (auto _ : state) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* surface = loaded;
        if (loaded != nullptr && loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (surface == nullptr) {
            state.SkipWithError(IMG_GetError());
            break;
        }
        const auto rowBytes = static_cast<std::size_t>(surface->w) * 4;
        std::vector<std::uint8_t> pixels;
        pixels.reserve(rowBytes * static_cast<std::size_t>(surface->h));
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
        for (int row = surface->h - 1; row >= 0; --row) {
            const std::uint8_t* sourceRow =
                source + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch);
            pixels.insert(pixels.end(), sourceRow, sourceRow + rowBytes);
        }
        const Texture texture(surface->w, surface->h, std::move(pixels));
        SDL_FreeSurface(surface);
        benchmark::DoNotOptimize(texture.Pixels().data());
    }
}

// One filter type over a whole 2208 x 1570 RGBA image (the hair sheet's size), laid out as the
// reader has it: filtered rows in one buffer, rebuilt rows bottom-up in another, each row's
// prior the one rebuilt before it.
void UnfilterRgbaImage(benchmark::State& state) {
    constexpr std::size_t width = 2208;
    constexpr std::size_t height = 1570;
    constexpr std::size_t rowBytes = width * 4;
    std::vector<std::uint8_t> filtered((rowBytes + 1) * height);
    for (std::size_t i = 0; i < filtered.size(); ++i) filtered[i] = static_cast<std::uint8_t>(i * 7 % 13);
    std::vector<std::uint8_t> pixels(rowBytes * height);
    const std::vector<std::uint8_t> zeroRow(rowBytes);
    const auto filter = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        for (std::size_t row = 0; row < height; ++row) {
            std::uint8_t* out = pixels.data() + (height - 1 - row) * rowBytes;
            UnfilterRow(filter, 4, filtered.data() + row * (rowBytes + 1) + 1,
                        row == 0 ? zeroRow.data() : out + rowBytes, out, rowBytes);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(UnfilterRgbaImage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

#define PELMORA_DECODE_BENCHMARKS(label, file)                                                   \
    BENCHMARK_CAPTURE(DecodeWithOurReader, label, file)->Unit(benchmark::kMillisecond);          \
    BENCHMARK_CAPTURE(DecodeWithSdlImageAndRowCopy, label, file)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(DecodeWithLibspng, label, file)->Unit(benchmark::kMillisecond)

PELMORA_DECODE_BENCHMARKS(hairBack_2208x1570_rgba, "Items/Hair/hairBack.png");
PELMORA_DECODE_BENCHMARKS(dresses_2008x1442_rgba, "Items/Dresses/dresses.png");
PELMORA_DECODE_BENCHMARKS(castle_540x960_rgb, "Backgrounds/castle.png");

}  // namespace
}  // namespace pelmora
