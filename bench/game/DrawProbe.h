#pragma once
// Times the drawing of one full frame of each scene, once per scene, a little after it starts:
// through the game's renderer on the software surface, through a second renderer on an
// accelerated window when one can be opened, and as the floor, the same frame's sprites sent
// straight to SDL_RenderCopy on the software surface. On the final screen it also times saving
// the picture: capture, then the save dialog's PNG encoding and both copies, against a raw
// write of the same pixels.

#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"

namespace pelmora {

class FrameTimer;
class SceneRenderer;
struct SceneFigures;

struct PictureSaveFigures {
    double captureToFileMilliseconds = -1.0;
    double rawWriteMilliseconds = -1.0;
};

class DrawProbe : public EngineSystem {
public:
    static constexpr int probeFrame = 20;
    // Each figure is the median of this many draws, after one that warms the caches.
    static constexpr int repetitions = 15;

    DrawProbe(FrameTimer& timer, SceneRenderer& software, std::filesystem::path scratchFolder);
    ~DrawProbe() override;

    void EndOfFrame(Engine& engine) override;

    // Times this renderer too from now on.
    void UseAccelerated(std::unique_ptr<SceneRenderer> renderer);
    bool HasAcceleratedRenderer() const { return accelerated != nullptr; }
    // Wall time spent timing draws and saves, which the run's own speed leaves out.
    double SecondsSpent() const { return secondsSpent; }
    const PictureSaveFigures& PictureSave() const { return pictureSave; }

private:
    // The median of the repetitions, in milliseconds.
    template <class Draw>
    static double Median(Draw&& draw);
    void Probe(Engine& engine, SceneFigures& figures);
    void TimePictureSave(Engine& engine);

    FrameTimer& timer;
    SceneRenderer& software;
    std::unique_ptr<SceneRenderer> accelerated;
    std::filesystem::path scratchFolder;
    PictureSaveFigures pictureSave;
    double secondsSpent = 0.0;
};

}  // namespace pelmora
