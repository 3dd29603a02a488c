// One frame of a brush stroke across the face in the real FacePaintSalon scene: a butterfly
// design chosen, the brush held and carried over the face a little further every frame, so
// each frame moves the tool, casts the tip's ray onto the face, stamps the radius-32 design disc
// (the gap to the last frame filled) and uploads the canvas's changed area to its GPU copy.
// FacePaintStrokeFrameDrawn also draws the whole screen, as the window does every frame.

#include "engine/EngineLayers.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/DataServices.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "platform/paint/PaintSurface.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "scenes/AllScenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace pelmora {
namespace {

class HeldFaceBrush {
public:
    HeldFaceBrush() : dataFolder(std::filesystem::temp_directory_path() / "pelmora-facepaint-bench") {
        Log::SetStandardErrorEnabled(false);
        std::filesystem::create_directories(dataFolder);
        // The upload target sizes the screen to itself; the scene is laid out on the game's screen.
        uploads = RenderDevice::CreateHeadless(64, 64);
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
        engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(60));
        renderer = &InstallEngineLayers(*engine, std::make_unique<SilentAudioDevice>());
        engine->SetDataFolder(dataFolder);
        services = std::make_unique<DataServices>(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets", dataFolder);
        RegisterAllScenes(engine->Registry());
        engine->LoadScene("FacePaintSalon");
        engine->StepFrames(2);
        salon = engine->Find(FacePaintSalonController::objectName)->GetComponent<FacePaintSalonController>();
        salon->OpenGroup(0);
        salon->OnItemClick(0);
        engine->StepFrames(2);
        SceneObject* brush = salon->brushHolder->GetChild(0);
        Input::InjectPointerDown(Camera::Main()->WorldToScreenPoint(brush->GetTransform().Position()).XY());
        engine->Step();
        // The surface reads the tip where it stood a frame earlier: bring it onto the face first.
        for (int warmUp = 0; warmUp < 3; ++warmUp) StepStroke(false);
    }

    ~HeldFaceBrush() {
        Input::Reset();
        engine.reset();
        services.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    bool IsReady() const { return salon && uploads && salon->FaceSurface(); }

    // Back and forth over the cheeks and brows, about 10 canvas pixels a frame.
    void StepStroke(bool drawScreen) {
        const float x = 300.0f + static_cast<float>(frame % 48) * 10.0f;
        const float y = 1000.0f + static_cast<float>((frame / 48) % 6) * 40.0f;
        ++frame;
        Input::InjectPointerMove({x, y});
        if (drawScreen) renderer->RequestFrame();
        engine->Step();
        if (!drawScreen) benchmark::DoNotOptimize(uploads->Textures().Prepare(salon->FaceSurface()->CanvasTexture()));
    }

    bool HasPainted() const {
        const std::span<const std::uint8_t> pixels = salon->FaceSurface()->PixelBuffer();
        return std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t byte) { return byte != 0; });
    }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DataServices> services;
    SceneRenderer* renderer = nullptr;
    std::unique_ptr<RenderDevice> uploads;
    FacePaintSalonController* salon = nullptr;
    long frame = 0;
};

void RunStroke(benchmark::State& state, bool drawScreen) {
    HeldFaceBrush scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the salon, its face surface or the headless renderer is missing");
        return;
    }
    for (auto _ : state) scene.StepStroke(drawScreen);
    state.SetItemsProcessed(state.iterations());
    if (!scene.HasPainted()) state.SkipWithError("the stroke painted nothing: the brush tip missed the face");
}

void FacePaintStrokeFrame(benchmark::State& state) { RunStroke(state, false); }
BENCHMARK(FacePaintStrokeFrame)->Unit(benchmark::kMicrosecond);

void FacePaintStrokeFrameDrawn(benchmark::State& state) { RunStroke(state, true); }
BENCHMARK(FacePaintStrokeFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora

BENCHMARK_MAIN();
