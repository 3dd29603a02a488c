#pragma once
// Draws the scene graph in the Render phase: the main camera's background, the world sprites
// (and particles) of the active and the persistent scene sorted by depth, then every canvas in
// order. In a window every frame is drawn; headless, only frames someone looks at (a capture
// request, a screenshot), on a software surface created when first needed. Logic never depends
// on whether a frame was drawn.
//
// Capture requests are answered at the end of the frame headless. A window draws the frame
// again into its picture target at the end of the frame, reads it back at the start of the next
// (when the GPU has long finished it) and turns it into a picture on a thread of its own, so no
// frame waits for the GPU or converts eight megabytes: the answer comes a few frames later.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/text/Font.h"
#include "engine/text/TextRasterizer.h"

namespace pelmora {

class Camera;
class ScenePainter;

class SceneRenderer : public EngineSystem {
public:
    using CaptureCallback = std::function<void(std::shared_ptr<Texture>)>;
    // Extra world content drawn after the sprites (the particle layer hooks in here).
    using WorldPass = std::function<void(Engine&, ScenePainter&)>;

    // With no device, a headless surface of the scene's size is made on first use.
    explicit SceneRenderer(std::unique_ptr<RenderDevice> device = nullptr);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void BeginFrame(Engine& engine) override;
    void Render(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;
    // Headless frames are rare: the copies of the last scene's textures go now, not at the next
    // draw, which may be a whole play later.
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    // The colour behind everything when no camera is there.
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Draws this frame even headless.
    void RequestFrame() { isFrameRequested = true; }
    // The frame's pixels, handed over at the end of this frame headless, a few frames later in
    // a window (a request made between frames is for the next one). The callback gets nullptr
    // when nothing could be drawn. The picture is also queued for upload: it is usually shown.
    void RequestCapture(CaptureCallback callback);
    // Whether a window's capture is still on its way.
    bool IsCapturing() const { return !readbacks.empty(); }
    // Queues textures the next frames will draw, uploaded a slice a frame ahead of their use (a
    // window only).
    void UploadAhead(const std::vector<std::shared_ptr<Texture>>& textures);
    // Draws the scene as it stands now (between frames, or late in a frame) and keeps it.
    bool DrawNow(Engine& engine);
    // The last drawn frame's pixels; draws one first when none was drawn since the last Step.
    std::shared_ptr<Texture> CaptureNow(Engine& engine);
    // DrawNow, then the frame as the output shows it (letterboxed over the backdrop when the
    // output's shape differs from the scene's); nullptr when nothing could be drawn.
    std::shared_ptr<Texture> OutputNow(Engine& engine);
    // OutputNow as a PNG file.
    bool SaveScreenshot(Engine& engine, const std::filesystem::path& path);
    // What shows around the scene on an output of another shape.
    void SetBackdrop(Backdrop newBackdrop);

    // Draws on this device from now on (the window, once it is open).
    void UseDevice(std::unique_ptr<RenderDevice> newDevice);

    // A painter on this renderer's device, camera and text, laying things out as a frame does;
    // nullptr when no device could be made.
    std::unique_ptr<ScenePainter> MakePainter();

    void AddWorldPass(WorldPass pass) { worldPasses.push_back(std::move(pass)); }
    // nullptr headless until something needed drawing.
    RenderDevice* Device() const { return device.get(); }
    int FramesDrawn() const { return framesDrawn; }

private:
    RenderDevice* EnsureDevice();
    void AdoptDevice();
    TextRasterizer* EnsureText();
    void Draw(Engine& engine);
    void DrawWorld(Engine& engine, ScenePainter& painter);
    void DrawCanvases(Engine& engine, ScenePainter& painter, const Camera* camera);
    // A window's captures: the picture drawn, read back, then made on a thread.
    void StartWindowCapture(Engine& engine);
    void AdvanceWindowCaptures(Engine& engine);
    void Deliver(Engine& engine, std::vector<CaptureCallback>& callbacks, const std::shared_ptr<Texture>& picture);

    std::unique_ptr<RenderDevice> device;
    Backdrop backdrop;
    std::unique_ptr<Font> font;
    std::unique_ptr<TextRasterizer> text;
    bool hasTriedFont = false;
    bool isFrameRequested = false;
    bool isFrameDrawn = false;
    std::vector<CaptureCallback> pendingCaptures;
    struct Readback {
        std::vector<CaptureCallback> callbacks;
        std::uint64_t drawnInFrame = 0;
        bool isRead = false;
        std::future<std::shared_ptr<Texture>> picture;
    };
    std::vector<Readback> readbacks;
    std::uint64_t framesBegun = 0;
    std::vector<WorldPass> worldPasses;
    int framesDrawn = 0;
};

}  // namespace pelmora
