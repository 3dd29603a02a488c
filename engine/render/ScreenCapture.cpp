/*
 * Forwards capture requests to the current engine's scene renderer, and answers with nullptr when
 * there is no engine or no renderer.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"

namespace pelmora {
namespace {

SceneRenderer* CurrentRenderer() {
    Engine* engine = Engine::Current();
    SceneRenderer* renderer = engine ? engine->GetSystem<SceneRenderer>() : nullptr;
    if (!renderer) Log::Error("screen capture asked for, but this engine has no renderer");
    return renderer;
}

}  // namespace

void ScreenCapture::RequestCapture(std::function<void(std::shared_ptr<Texture>)> callback) {
    if (SceneRenderer* renderer = CurrentRenderer()) {
        renderer->RequestCapture(std::move(callback));
    } else if (callback) {
        // Without a renderer the callback runs at once, inside the request, not at the end of the
        // frame.
        callback(nullptr);
    }
}

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
    SceneRenderer* renderer = CurrentRenderer();
    // Engine::Current() is dereferenced only if a renderer was found, which takes a current
    // engine.
    return renderer ? renderer->CaptureNow(*Engine::Current()) : nullptr;
}

}  // namespace pelmora
