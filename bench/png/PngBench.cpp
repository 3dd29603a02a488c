// Encoding the game's real pictures at 1080 x 1920 (the saved picture of the final screen and
// the home screen): the game's own encoder against a zlib level-1 floor, one thread each, and
// its size against libpng's default output. The level runs show what each libdeflate level
// costs and saves, which is how the game's level was chosen.

#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/png/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/DataServices.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

struct Picture {
    const char* name;
    Texture pixels;
    // The file's image rows as they are filtered and compressed: RGB, top row first, each led
    // by its filter byte (0, none).
    std::vector<std::uint8_t> unfilteredRows;
};

// The scene drawn headless as the player sees it, less the objects named in `hidden`.
Texture DrawScene(const char* scene, std::initializer_list<const char*> hidden) {
    Log::SetStandardErrorEnabled(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = (fs::temp_directory_path() / "pelmora-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    Texture drawn(0, 0);
    {
        DataServices data(fs::path(PELMORA_SOURCE_DIR) / "assets", folder);
        Engine engine(std::make_unique<SimulatedClock>(60));
        SceneRenderer& renderer = InstallEngineLayers(engine, std::make_unique<SilentAudioDevice>());
        engine.SetDataFolder(folder);
        RegisterAllScenes(engine.Registry());
        engine.LoadScene(scene);
        engine.StepFrames(120);
        for (const char* path : hidden) {
            if (SceneObject* object = engine.Find(path)) object->SetActive(false);
        }
        engine.StepFrames(1);
        renderer.DrawNow(engine);
        drawn = *renderer.CaptureNow(engine);
    }
    fs::remove_all(folder);
    return drawn;
}

Picture MakePicture(const char* name, Texture pixels) {
    Picture picture{name, std::move(pixels), {}};
    const int width = picture.pixels.Width();
    for (int row = picture.pixels.Height() - 1; row >= 0; --row) {
        picture.unfilteredRows.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &picture.pixels.Pixels()[(static_cast<std::size_t>(row) * width + x) * 4];
            picture.unfilteredRows.insert(picture.unfilteredRows.end(), pixel, pixel + 3);
        }
    }
    return picture;
}

Picture& SavedPicture() {
    // The picture leaves out the final screen's controls and banner.
    static Picture picture =
        MakePicture("saved picture", DrawScene("FinalScreen", {"Canvas/MenuHolder", "Canvas/VorniqueBanner"}));
    return picture;
}

Picture& HomeScreen() {
    static Picture picture = MakePicture("home screen", DrawScene("HomeScreen", {}));
    return picture;
}

Picture& PictureNamed(int index) { return index == 0 ? SavedPicture() : HomeScreen(); }

// libpng with every setting at its default (adaptive filters, zlib level 6), into memory.
std::vector<std::uint8_t> EncodeWithLibpng(const Picture& picture) {
    std::vector<std::uint8_t> out;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return {};
    }
    png_set_write_fn(
        writer, &out,
        [](png_structp owner, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(owner));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    const int width = picture.pixels.Width();
    const int height = picture.pixels.Height();
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 + 1;
    for (int row = 0; row < height; ++row) {
        png_write_row(writer, picture.unfilteredRows.data() + static_cast<std::size_t>(row) * rowBytes + 1);
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return out;
}

std::size_t LibpngSize(int index) {
    static std::map<int, std::size_t> sizes;
    if (!sizes.contains(index)) sizes[index] = EncodeWithLibpng(PictureNamed(index)).size();
    return sizes[index];
}

void ReportSize(benchmark::State& state, int index, std::size_t size) {
    state.SetLabel(PictureNamed(index).name);
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["x_libpng"] = static_cast<double>(size) / static_cast<double>(LibpngSize(index));
}

// The game's encoder with the settings the picture writer uses.
void BM_GameEncoder(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const Texture& pixels = PictureNamed(index).pixels;
    std::size_t size = 0;
    for (auto _ : state) size = EncodePng(pixels, {.channels = PngChannels::Rgb}).size();
    ReportSize(state, index, size);
}
BENCHMARK(BM_GameEncoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the unfiltered rows through zlib at level 1, the least a PNG writer must do.
void BM_ZlibLevel1Floor(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t>& rows = PictureNamed(index).unfilteredRows;
    std::vector<Bytef> compressed(compressBound(static_cast<uLong>(rows.size())));
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(compressed.size());
        compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 1);
    }
    ReportSize(state, index, size);
}
BENCHMARK(BM_ZlibLevel1Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LibpngDefault(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    std::size_t size = 0;
    for (auto _ : state) size = EncodeWithLibpng(PictureNamed(index)).size();
    ReportSize(state, index, size);
}
BENCHMARK(BM_LibpngDefault)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The libdeflate levels with the UP filter, for the choice of the encoder's default level.
void BM_UpFilterAtLevel(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const Texture& pixels = PictureNamed(index).pixels;
    std::size_t size = 0;
    for (auto _ : state) {
        size = EncodePng(pixels, {.channels = PngChannels::Rgb, .filter = PngFilter::Up, .compressionLevel = level}).size();
    }
    ReportSize(state, index, size);
}
BENCHMARK(BM_UpFilterAtLevel)
    ->ArgsProduct({{0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->ArgNames({"picture", "level"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
