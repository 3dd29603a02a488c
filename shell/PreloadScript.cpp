#include "shell/PreloadScript.h"

#include "engine/core/Engine.h"

namespace pelmora {

void PreloadScript::Start() {
    if (!nextScene) nextScene = "Splash";
    prefetch = std::make_shared<ImagePrefetch>(GetEngine().Registry().ImagesOf(*nextScene));
    Invoke(&PreloadScript::LoadLevel, loadDelaySeconds);
}

void PreloadScript::LoadLevel() {
    // Built from decoded images rather than stalling the first frame on them.
    if (prefetch) {
        prefetch->WaitUntilFinished();
        GetEngine().HoldForNextScene(prefetch);
    }
    GetEngine().LoadScene(*nextScene);
}

void PreloadScript::LoadThroughLoadingScene(Engine& engine, std::string sceneName) {
    nextScene = std::move(sceneName);
    engine.LoadScene(loadingSceneName);
}

}  // namespace pelmora
