#include "shell/PreloadScript.h"

#include "engine/core/Engine.h"

namespace pelmora {

void PreloadScript::Start() {
    if (!nextScene) nextScene = "Splash";
    Invoke(&PreloadScript::LoadLevel, loadDelaySeconds);
}

void PreloadScript::LoadLevel() { GetEngine().LoadScene(*nextScene); }

void PreloadScript::LoadThroughLoadingScene(Engine& engine, std::string sceneName) {
    nextScene = std::move(sceneName);
    engine.LoadScene(loadingSceneName);
}

}  // namespace pelmora
