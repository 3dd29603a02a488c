#include "scenes/loading/LoadingScene.h"

#include "engine/core/Scene.h"
#include "scenes/common/PanelAnimations.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "scenes/common/UiArt.h"

namespace pelmora {

void BuildLoadingScene(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    SceneCanvas canvas = BuildSceneCanvas(scene);
    SceneObject& holder = canvas.AddContent("LoadingHolder");
    AddImage(holder, "Backdrop", FullRect(), std::nullopt, {1.0f, 0.86f, 0.91f, 1.0f});
    AddLoadingIndicator(holder, 1.0f, outlineColor);
}

}  // namespace pelmora
