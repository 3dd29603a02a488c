#pragma once
// The loading scene's script: waits 2.5 s, then loads the scene named by nextScene. Almost
// every change of scene goes through it (LoadThroughLoadingScene). The wait is used: the next
// scene's images decode meanwhile on another thread, and the scene keeps those it shows only
// later (a second page of items) decoded while it lives. The main thread only polls the decoding:
// at real time a screen whose images are not in yet shows a frame more rather than blocking.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/ImagePrefetch.h"

namespace pelmora {

class Engine;

class PreloadScript : public Component {
public:
    static constexpr float loadDelaySeconds = 2.5f;
    static constexpr const char* loadingSceneName = "PreloadScene";

    // The target of the loading scene; unset when the app starts, and never cleared after use.
    static inline std::optional<std::string> nextScene;

    void Start() override;
    void Update() override;
    void LoadLevel();

    // The two steps every caller takes: name the target, then load the loading scene.
    static void LoadThroughLoadingScene(Engine& engine, std::string sceneName);

private:
    void StartPrefetch();

    bool AreImagesDecoded() const;
    void LoadNextScene();

    bool isLoadDue = false;
    bool areImagesQueued = false;
    std::unique_ptr<ImagePrefetch> startImages;
    std::shared_ptr<ImagePrefetch> laterImages;
};

}  // namespace pelmora
