// Saving a 1080 x 1920 picture: encoder settings against libspng's defaults and a plain zlib
// level-1 deflate of the same bytes, and the whole capture, encode and write against a raw write.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spng.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>

#include "BenchScene.h"
#include "engine/png/Png.h"

namespace pelmora::bench {
namespace {

// Members are initialised in declaration order, so the device must stay above the frame, which is
// made from it.
struct SavedFrame {
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(screenWidth, screenHeight);
    Texture frame = MakeGameLikeFrame(*device);
    // The picture's bytes as the file holds them: RGB, top row first.
    std::vector<std::uint8_t> rgbTopDown;

    // Turns the frame's four-byte pixels, stored bottom row first, into packed RGB with the top
    // row first. Rows are read from the last to the first, and copying pixel to pixel + 3 drops
    // the alpha byte. At 1080 x 1920 that gives 1080 * 1920 * 3 = 6,220,800 bytes, reserved up
    // front so the vector never regrows.
    SavedFrame() {
        rgbTopDown.reserve(static_cast<std::size_t>(screenWidth) * screenHeight * 3);
        for (int row = screenHeight - 1; row >= 0; --row) {
            for (int x = 0; x < screenWidth; ++x) {
                const std::uint8_t* pixel = &frame.Pixels()[(static_cast<std::size_t>(row) * screenWidth + x) * 4];
                rgbTopDown.insert(rgbTopDown.end(), pixel, pixel + 3);
            }
        }
    }
};

// The static is built on the first call and then shared, so the benchmarks here work on the same
// picture.
SavedFrame& Saved() {
    static SavedFrame saved;
    return saved;
}

std::string ScratchPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_PngSpngDefault(benchmark::State& state) {
    const auto& bytes = Saved().rgbTopDown;
    std::size_t size = 0;
    for (auto _ : state) {
        // A context encodes one image, so creating and freeing it belongs to each timed round.
        spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
        // Must be set before encoding: it makes libspng collect the output in memory, where
        // spng_get_png_buffer can fetch it.
        spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
        spng_ihdr header{};
        header.width = screenWidth;
        header.height = screenHeight;
        header.bit_depth = 8;
        header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
        spng_set_ihdr(context, &header);
        // SPNG_FMT_PNG says the bytes already match the header (8-bit RGB), so no conversion is
        // timed. The finalize flag also writes the closing chunk, without which the buffer would
        // not be a complete PNG.
        spng_encode_image(context, bytes.data(), bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
        int error = 0;
        // The caller owns the returned buffer, hence the free in every round; size receives its
        // length for the counter.
        void* png = spng_get_png_buffer(context, &size, &error);
        std::free(png);
        spng_ctx_free(context);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PngSpngDefault)->Unit(benchmark::kMillisecond);

void BM_PngEncode(benchmark::State& state, PngFilter filter, int level) {
    std::size_t size = 0;
    for (auto _ : state) {
        size = EncodePng(Saved().frame, {.channels = PngChannels::Rgb,
                                         .filter = filter,
                                         .compressor = PngCompressor::Libdeflate,
                                         .compressionLevel = level})
                   .size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
// The first three runs hold level 1 and vary the filter; the last two keep Up and raise the level,
// so each effect can be read separately.
BENCHMARK_CAPTURE(BM_PngEncode, none_level1, PngFilter::None, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngEncode, sub_level1, PngFilter::Sub, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngEncode, up_level1_chosen, PngFilter::Up, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngEncode, up_level3, PngFilter::Up, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngEncode, up_level6, PngFilter::Up, 6)->Unit(benchmark::kMillisecond);

void BM_ZlibLevel1Unfiltered(benchmark::State& state) {
    const auto& bytes = Saved().rgbTopDown;
    // compressBound gives the worst-case output size, so the deflate cannot run out of room.
    // Allocating once keeps that cost out of the loop.
    std::vector<Bytef> compressed(compressBound(static_cast<uLong>(bytes.size())));
    uLongf size = 0;
    for (auto _ : state) {
        // compress2 reads size as the buffer's capacity and overwrites it with the compressed
        // length, so it is reset every round. Otherwise the next round would be offered only the
        // previous result's length.
        size = static_cast<uLongf>(compressed.size());
        compress2(compressed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 1);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ZlibLevel1Unfiltered)->Unit(benchmark::kMillisecond);

void RawWrite(benchmark::State& state, bool flush) {
    const auto& bytes = Saved().rgbTopDown;
    const std::string path = ScratchPath("pelmora-bench-raw");
    for (auto _ : state) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(write(file, bytes.data(), bytes.size()));
        // Without the flush, a round ends once the kernel has accepted the bytes; with it, the
        // round also waits for the storage device.
        if (flush) fsync(file);
        close(file);
    }
    unlink(path.c_str());
}
void BM_RawWrite(benchmark::State& state) { RawWrite(state, false); }
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
void BM_RawWriteFlushed(benchmark::State& state) { RawWrite(state, true); }
BENCHMARK(BM_RawWriteFlushed)->Unit(benchmark::kMillisecond);

void BM_CaptureEncodeWrite(benchmark::State& state) {
    SavedFrame& saved = Saved();
    const std::string path = ScratchPath("pelmora-bench-picture.png");
    // One texture is reused for every capture, so its allocation stays outside the timing.
    Texture picture(screenWidth, screenHeight);
    for (auto _ : state) {
        saved.device->CaptureScreenInto(picture);
        benchmark::DoNotOptimize(WritePngFile(picture, path, {.channels = PngChannels::Rgb}));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_CaptureEncodeWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora::bench
