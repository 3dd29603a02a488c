#include "shell/PreloadScript.h"

#include "engine/core/Engine.h"

namespace pelmora {

void PreloadScript::Start() {
    if (!nextScene) nextScene = "Splash";
    SceneImageSet images = GetEngine().Registry().ImagesOf(*nextScene);
    startImages = std::make_unique<ImagePrefetch>(std::move(images.atStart));
    laterImages = std::make_shared<ImagePrefetch>(std::move(images.later));
    Invoke(&PreloadScript::LoadLevel, loadDelaySeconds);
}

void PreloadScript::LoadLevel() {
    // Built from decoded images rather than stalling the first frame on them.
    // Those for the start are only cached: the release after the build frees what it left
    // unused (whole sheets it cut cells from).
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
