// What saving on every SetInt costs (one atomic, flushed replace of the file), and what the
// sheet cache saves a list that loads the same sheet for every button.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

std::filesystem::path ScratchFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("pelmora-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void SettingsSetIntWritesTheFile(benchmark::State& state) {
    const auto folder = ScratchFolder("settings");
    SettingsStore store(folder);
    store.SetInt("SoundOn", 1);
    store.SetInt("TutorialDone", 1);
    store.SetInt("showUrl", 1);
    std::int32_t value = 0;
    // The write runs on the store's writer; Save waits for it, so each round is one whole write.
    for (auto _ : state) {
        store.SetInt("appStartedNumber", ++value);
        benchmark::DoNotOptimize(store.Save());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SettingsSetIntWritesTheFile)->Unit(benchmark::kMicrosecond);

// A 1024 x 1024 sheet of 64 sprites: the first load decodes, later ones hit the cache.
class SheetFixture {
public:
    SheetFixture() : folder(ScratchFolder("sheet")) {
        std::filesystem::create_directories(folder / "Items/Hats");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(surface, nullptr, 0xff3366cc);
        IMG_SavePNG(surface, (folder / "Items/Hats/hats.png").c_str());
        SDL_FreeSurface(surface);
        std::string metadata = R"({"sprites":[)";
        for (int index = 0; index < 64; ++index) {
            if (index > 0) metadata += ",";
            metadata += R"({"x":)" + std::to_string(index % 8 * 128) + R"(,"y":)" + std::to_string(index / 8 * 128) +
                        R"(,"w":128,"h":128})";
        }
        std::ofstream(folder / "Items/Hats/hats.json") << metadata << "]}";
        Resources::SetRoot(folder);
    }
    ~SheetFixture() {
        Resources::SetRoot({});
        std::filesystem::remove_all(folder);
    }
    SheetFixture(const SheetFixture&) = delete;
    SheetFixture& operator=(const SheetFixture&) = delete;

private:
    std::filesystem::path folder;
};

void LoadAllSpritesDecoding(benchmark::State& state) {
    Log::SetStandardErrorEnabled(false);
    const SheetFixture sheet;
    for (auto _ : state) {
        Resources::ClearCache();
        benchmark::DoNotOptimize(Resources::LoadAllSprites("Items/Hats/hats"));
    }
}
BENCHMARK(LoadAllSpritesDecoding)->Unit(benchmark::kMillisecond);

void LoadAllSpritesCached(benchmark::State& state) {
    const SheetFixture sheet;
    Resources::LoadAllSprites("Items/Hats/hats");
    for (auto _ : state) benchmark::DoNotOptimize(Resources::LoadAllSprites("Items/Hats/hats"));
}
BENCHMARK(LoadAllSpritesCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
