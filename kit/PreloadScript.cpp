#include "kit/PreloadScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Portability.h"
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
    startImages = std::make_unique<ImagePrefetch>(std::move(images.atStart));
    laterImages = std::make_shared<ImagePrefetch>(std::move(images.later));
    Invoke(&PreloadScript::LoadLevel, loadDelaySeconds);
}

void PreloadScript::LoadLevel() {
    // Where the main loop may not wait for the decoding, the scene loads on a later frame.
    if (!portable::mainLoopMayBlock && !((!startImages || startImages->IsFinished()) && (!laterImages || laterImages->IsFinished()))) {
        Invoke(&PreloadScript::LoadLevel, 0.05f);
        return;
    }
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
