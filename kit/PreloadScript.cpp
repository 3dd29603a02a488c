#include "kit/PreloadScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Portability.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/LaterAssets.h"

namespace pelmora {

void PreloadScript::Start() { StartPrefetch(); }

void PreloadScript::StartPrefetch() {
    // A salon's art may still be on its way to the page; the loading screen plays on. The app's
    // start (no target yet) needs only the first scenes' art.
    if (nextScene && !LaterAssetsArrived()) {
        Invoke(&PreloadScript::StartPrefetch, 0.1f);
        return;
    }
    if (!nextScene) nextScene = "Splash";
    SceneImageSet images = GetEngine().Registry().ImagesOf(*nextScene);
    // Made now, before the release that follows this scene's load, so the next scene's images
    // still cached are kept; their decoding starts with the first frame, after the release.
    startImages = std::make_unique<ImagePrefetch>(std::move(images.atStart), ImagePrefetch::Start::OnBegin);
    laterImages = std::make_shared<ImagePrefetch>(std::move(images.later), ImagePrefetch::Start::OnBegin);
    Invoke(&PreloadScript::LoadLevel, loadDelaySeconds);
}

void PreloadScript::Update() {
    if (startImages) startImages->Begin();
    if (laterImages) laterImages->Begin();
    if (!areImagesQueued && startImages && startImages->IsFinished()) {
        areImagesQueued = true;
        // Sent to the GPU a slice a frame while this screen shows, so the next scene's first
        // frame uploads nothing large.
        if (SceneRenderer* renderer = GetEngine().GetSystem<SceneRenderer>()) renderer->UploadAhead(startImages->Decoded());
    }
    if (isLoadDue && AreImagesDecoded()) LoadNextScene();
}

bool PreloadScript::AreImagesDecoded() const {
    return (!startImages || startImages->IsFinished()) && (!laterImages || laterImages->IsFinished());
}

void PreloadScript::LoadLevel() {
    // A simulated clock outruns the decoding, and its runs must play the same frames every time:
    // it waits here. At real time the screen shows a frame more until the images are in, and the
    // main loop never blocks on the thread.
    if (AreImagesDecoded() || GetEngine().IsClockSimulated()) {
        LoadNextScene();
    } else {
        isLoadDue = true;
    }
}

void PreloadScript::LoadNextScene() {
    isLoadDue = false;
    // The scene is built from decoded images rather than stalling on them. Those for its start
    // are only cached, so the release after the build frees what it left unused (whole sheets
    // it cut cells from); those for later it holds.
    if (startImages) startImages->WaitUntilFinished();
    if (laterImages) {
        laterImages->WaitUntilFinished();
        GetEngine().HoldForNextScene(laterImages);
    }
    GetEngine().LoadScene(*nextScene);
}

void PreloadScript::LoadThroughLoadingScene(Engine& engine, std::string sceneName) {
    nextScene = std::move(sceneName);
    engine.LoadScene(loadingSceneName);
}

}  // namespace pelmora
