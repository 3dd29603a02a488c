// Saving the final screen's picture at 1080 x 1920: the capture of a drawn frame, the PNG
// encoding and both copies (private, then gallery) as the save dialog does them, against a raw
// write of the same picture's bytes. The save from the tap to "PICTURE SAVED" is the capture
// plus the encoding and both copies.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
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
#include "rules/PictureFiles.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// The final screen loaded headless, and a scratch folder for the files.
struct SavingWorld {
    fs::path folder;
    std::unique_ptr<DataServices> data;
    std::unique_ptr<Engine> engine;
    SceneRenderer* renderer = nullptr;

    SavingWorld() {
        Log::SetStandardErrorEnabled(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern = (fs::temp_directory_path() / "pelmora-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        data = std::make_unique<DataServices>(fs::path(PELMORA_SOURCE_DIR) / "assets", folder / "data");
        engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(60));
        renderer = &InstallEngineLayers(*engine, std::make_unique<SilentAudioDevice>());
        engine->SetDataFolder(folder / "data");
        RegisterAllScenes(engine->Registry());
        engine->LoadScene("FinalScreen");
        engine->StepFrames(2);
    }
    ~SavingWorld() {
        engine.reset();
        data.reset();
        fs::remove_all(folder);
    }

    std::shared_ptr<Texture> Capture() {
        renderer->DrawNow(*engine);
        return renderer->CaptureNow(*engine);
    }
};

SavingWorld& World() {
    static SavingWorld world;
    return world;
}

// As the picture writer encodes.
const PngSettings pictureSettings{.channels = PngChannels::Rgb};

void BM_CaptureEncodeAndSaveBothCopies(benchmark::State& state) {
    SavingWorld& world = World();
    const std::string gallery = (world.folder / "gallery").string() + "/";
    // Benchmark runs repeat; a name used in an earlier run would fail the gallery copy.
    static int picture = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::shared_ptr<Texture> frame = world.Capture();
        const std::vector<std::uint8_t> png = EncodePng(*frame, pictureSettings);
        const std::string name = "picture-" + std::to_string(picture++);
        PictureFiles::WritePrivateCopy(world.folder / "data", "Pelmora", name, png);
        PictureFiles::WriteGalleryCopy(gallery, "Pelmora", name, png);
        size = png.size();
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_CaptureEncodeAndSaveBothCopies)->Unit(benchmark::kMillisecond);

void BM_CaptureOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(World().Capture());
}
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMillisecond);

void BM_EncodeOnly(benchmark::State& state) {
    const std::shared_ptr<Texture> frame = World().Capture();
    std::size_t size = 0;
    for (auto _ : state) size = EncodePng(*frame, pictureSettings).size();
    state.counters["png_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

// The floor: the picture's RGB bytes, unencoded, written once the same safe way.
void BM_RawWriteOfTheSameBytes(benchmark::State& state) {
    SavingWorld& world = World();
    const std::shared_ptr<Texture> frame = world.Capture();
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(frame->Width()) * static_cast<std::size_t>(frame->Height()) * 3);
    for (std::size_t pixel = 0; pixel + 3 < frame->Pixels().size(); pixel += 4) {
        raw.insert(raw.end(), frame->Pixels().begin() + static_cast<std::ptrdiff_t>(pixel),
                   frame->Pixels().begin() + static_cast<std::ptrdiff_t>(pixel) + 3);
    }
    const std::string path = (world.folder / "raw.rgb").string();
    for (auto _ : state) {
        if (!DurableFile::Replace(path, raw)) state.SkipWithError("raw write failed");
    }
    state.counters["raw_bytes"] = static_cast<double>(raw.size());
}
BENCHMARK(BM_RawWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
