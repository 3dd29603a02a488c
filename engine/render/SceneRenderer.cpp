#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/png/Png.h"
#include "engine/render/ScenePainter.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRenderer.h"

namespace pelmora {

SceneRenderer::SceneRenderer(std::unique_ptr<RenderDevice> renderDevice) : device(std::move(renderDevice)) {
    if (device) AdoptDevice();
}

// The rasterizer's textures and the font go before the device that drew them.
SceneRenderer::~SceneRenderer() {
    text.reset();
    font.reset();
    device.reset();
}

// The assignment destroys the previous device before the new one is set up. Passing null leaves no
// device until EnsureDevice makes a headless one.
void SceneRenderer::UseDevice(std::unique_ptr<RenderDevice> newDevice) {
    device = std::move(newDevice);
    if (device) AdoptDevice();
}

// The backdrop is kept even with no device, so that AdoptDevice can pass it to one that comes
// later.
void SceneRenderer::SetBackdrop(Backdrop newBackdrop) {
    backdrop = std::move(newBackdrop);
    if (device) device->SetBackdrop(backdrop);
}

// Needs a non-null device; the callers check that first.
void SceneRenderer::AdoptDevice() {
    device->SetBackdrop(backdrop);
    // A window's shape is the output's; a headless screen keeps the one it was given.
    if (!device->IsHeadless()) Screen::SetOutputSize(device->DisplaySize().width, device->DisplaySize().height);
}

// Can still return nullptr when creation fails. Nothing remembers the failure, so the next call
// tries again, unlike EnsureText.
RenderDevice* SceneRenderer::EnsureDevice() {
    if (!device) {
        device = RenderDevice::CreateHeadless(Screen::Width(), Screen::Height());
        if (device) AdoptDevice();
    }
    return device.get();
}

TextRasterizer* SceneRenderer::EnsureText() {
    if (!text && !hasTriedFont) {
        // Marked before opening, so a missing font is looked for once and not on every frame.
        hasTriedFont = true;
        font = Font::OpenDefault();
        if (font) text = std::make_unique<TextRasterizer>(*font);
    }
    return text.get();
}

void SceneRenderer::BeginFrame(Engine& engine) {
    isFrameDrawn = false;
    ++framesBegun;
    AdvanceWindowCaptures(engine);
    // A window may have been resized; headless screens keep their size.
    if (device && !device->IsHeadless()) Screen::SetOutputSize(device->DisplaySize().width, device->DisplaySize().height);
}

void SceneRenderer::Render(Engine& engine) {
    const bool isWanted = (device && !device->IsHeadless()) || isFrameRequested || !pendingCaptures.empty();
    // Cleared whether or not the request was what caused the drawing, so it lasts for one Render
    // only.
    isFrameRequested = false;
    if (isWanted) Draw(engine);
}

void SceneRenderer::OnSceneLoaded(Engine&, Scene&) {
    if (device) device->Textures().EvictExpired();
}

void SceneRenderer::EndOfFrame(Engine& engine) {
    if (!pendingCaptures.empty() && device && !device->IsHeadless()) {
        StartWindowCapture(engine);
    } else if (!pendingCaptures.empty()) {
        const std::shared_ptr<Texture> picture = CaptureNow(engine);
        std::vector<CaptureCallback> callbacks;
        callbacks.swap(pendingCaptures);
        Deliver(engine, callbacks, picture);
    }
    if (isFrameDrawn && device) device->Present();
}

void SceneRenderer::RequestCapture(CaptureCallback callback) { pendingCaptures.push_back(std::move(callback)); }

void SceneRenderer::UploadAhead(const std::vector<std::shared_ptr<Texture>>& textures) {
    // Headless frames are drawn only when looked at: what they draw goes up then.
    if (!device || device->IsHeadless()) return;
    for (const std::shared_ptr<Texture>& texture : textures) device->Textures().UploadAhead(texture);
}

void SceneRenderer::StartWindowCapture(Engine& engine) {
    Readback readback;
    readback.callbacks.swap(pendingCaptures);
    readback.drawnInFrame = framesBegun;
    if (!device->BeginPicture()) {
        Deliver(engine, readback.callbacks, nullptr);
        return;
    }
    Draw(engine);
    device->EndPicture();
    readbacks.push_back(std::move(readback));
}

void SceneRenderer::AdvanceWindowCaptures(Engine& engine) {
    for (auto readback = readbacks.begin(); readback != readbacks.end();) {
        if (!readback->isRead) {
            // One frame later the GPU has shown the frame it was drawn in: reading it waits for nothing.
            if (readback->drawnInFrame >= framesBegun || !device) {
                ++readback;
                continue;
            }
            readback->isRead = true;
            std::vector<std::uint32_t> words = device->ReadPictureTarget();
            const PixelSize size{device->OutputWidth(), device->OutputHeight()};
            readback->picture = std::async(std::launch::async, [words = std::move(words), size]() -> std::shared_ptr<Texture> {
                if (words.empty()) return nullptr;
                return std::make_shared<Texture>(RenderDevice::PictureFromTarget(words, size));
            });
        }
        if (readback->picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++readback;
            continue;
        }
        const std::shared_ptr<Texture> picture = readback->picture.get();
        if (picture && device) device->Textures().UploadAhead(picture);
        std::vector<CaptureCallback> callbacks = std::move(readback->callbacks);
        readback = readbacks.erase(readback);
        Deliver(engine, callbacks, picture);
    }
}

void SceneRenderer::Deliver(Engine& engine, std::vector<CaptureCallback>& callbacks, const std::shared_ptr<Texture>& picture) {
    for (const CaptureCallback& callback : callbacks) {
        engine.RunGuarded(nullptr, "screen capture callback", [&] { callback(picture); });
    }
}

// Draws again even if this frame already has a picture, unlike CaptureNow.
bool SceneRenderer::DrawNow(Engine& engine) {
    Draw(engine);
    return isFrameDrawn;
}

std::shared_ptr<Texture> SceneRenderer::CaptureNow(Engine& engine) {
    // A window's screen holds the scene scaled: the picture is drawn again at its own size.
    const bool isWindow = device && !device->IsHeadless();
    if (isWindow && !device->BeginPicture()) return nullptr;
    if (!isFrameDrawn || isWindow) Draw(engine);
    if (isWindow) device->EndPicture();
    if (!isFrameDrawn || !device) return nullptr;
    return std::make_shared<Texture>(device->CaptureScreen());
}

std::shared_ptr<Texture> SceneRenderer::OutputNow(Engine& engine) {
    if (!DrawNow(engine)) return nullptr;
    auto scene = CaptureNow(engine);
    if (!scene) return nullptr;
    const PixelSize output{Screen::OutputWidth(), Screen::OutputHeight()};
    if (output.width == scene->Width() && output.height == scene->Height()) return scene;
    return RenderDevice::Letterboxed(scene, output, backdrop);
}

// Returns false both when nothing could be drawn and when writing fails; only the failed write is
// logged here. The file gets RGB channels, without alpha.
bool SceneRenderer::SaveScreenshot(Engine& engine, const std::filesystem::path& path) {
    const std::shared_ptr<Texture> shown = OutputNow(engine);
    if (!shown) return false;
    const FileWriteResult written = WritePngFile(*shown, path.string(), {.channels = PngChannels::Rgb});
    if (!written) Log::Error("screenshot not written to " + path.string() + ": " + written.reason);
    return written.succeeded;
}

void SceneRenderer::Draw(Engine& engine) {
    RenderDevice* target = EnsureDevice();
    if (!target) return;
    const Camera* camera = Camera::Main();
    target->BeginFrame(camera ? camera->backgroundColor : clearColor);
    ScenePainter painter(*target, camera, EnsureText());
    DrawWorld(engine, painter);
    DrawCanvases(engine, painter, camera);
    target->EndFrame();
    // The mark and the count change only once the frame is complete; the early return without a
    // device leaves both as they were.
    isFrameDrawn = true;
    ++framesDrawn;
}

// The painter refers to this renderer's device and rasterizer without owning them, so it must not
// be used after UseDevice or after the renderer is gone.
std::unique_ptr<ScenePainter> SceneRenderer::MakePainter() {
    RenderDevice* target = EnsureDevice();
    if (!target) return nullptr;
    return std::make_unique<ScenePainter>(*target, Camera::Main(), EnsureText());
}

void SceneRenderer::DrawWorld(Engine& engine, ScenePainter& painter) {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* sprite : engine.FindComponentsOfType<SpriteRenderer>()) {
        if (sprite->IsEnabled()) sprites.push_back(sprite);
    }
    // Far first (z grows away from the camera), then by sorting order; ties keep hierarchy order.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        // Sorting order counts only at exactly equal depth: a sprite at z 5 with order 10 is drawn
        // before one at z 4 with order 0, and ends up beneath it.
        const float depthA = a->GetTransform().Position().z;
        const float depthB = b->GetTransform().Position().z;
        if (depthA != depthB) return depthA > depthB;
        return a->sortingOrder < b->sortingOrder;
    });
    for (SpriteRenderer* sprite : sprites) {
        engine.RunGuarded(*sprite, "draw", [&] { sprite->Draw(painter); });
    }
    // Passes run in the order they were added and after the sprites, so what they draw lands on
    // top whatever its depth.
    for (const WorldPass& pass : worldPasses) engine.RunGuarded(nullptr, "world draw pass", [&] { pass(engine, painter); });
}

void SceneRenderer::DrawCanvases(Engine& engine, ScenePainter& painter, const Camera* camera) {
    CanvasWalker::ForEachGraphic(
        engine, camera,
        [&](Graphic& graphic, const GraphicContext& context) {
            // An empty clip would hide the graphic entirely, so its draw is skipped; having no
            // clip at all does not stop it.
            if (context.clip && (context.clip->width <= 0.0f || context.clip->height <= 0.0f)) return;
            engine.RunGuarded(graphic, "draw", [&] { graphic.Draw(painter, Color{1.0f, 1.0f, 1.0f, context.alpha}); });
        },
        [&](bool isEntering, const Rect& clip) {
            // Pushes and pops must stay paired, or a leftover clip would cut the graphics that
            // follow.
            if (isEntering) {
                painter.PushClip(clip.x, clip.y, clip.width, clip.height);
            } else {
                painter.PopClip();
            }
        });
}

}  // namespace pelmora
