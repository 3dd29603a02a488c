#include "scenes/splash/SplashScreen.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/LocalizedImage.h"
#include "engine/ui/UiKit.h"
#include "kit/SplashScene.h"
#include "scenes/common/SharedImages.h"

namespace pelmora {

void BuildSplashScreen(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    SceneCanvas canvas = BuildSceneCanvas(scene);
    SceneObject& holder = canvas.AddContent("SplashHolder");
    AddImage(holder, "Backdrop", FullRect(), std::nullopt, {0.99f, 0.93f, 0.86f, 1.0f});
    Image& logo = AddImage(holder, "Logo", CentredRect({1000.0f, 420.0f}, {0.0f, 260.0f}), UiSprite(UiSheets::logo));
    logo.preserveAspect = true;
    Localize(logo, "logo.image");
    SceneObject& frame =
        AddImage(holder, "ProgressFrame", CentredRect({640.0f, 88.0f}, {0.0f, -420.0f}), UiSprite(UiSheets::frames, "progress_frame"))
            .GetSceneObject();
    Image& bar = AddImage(frame, "ProgressBar", CentredRect({604.0f, 52.0f}), UiSprite(UiSheets::frames, "progress_fill"));
    bar.SetFillAmount(0.0f);
    scene.CreateObject("SplashScene").AddComponent<SplashScene>();
}

// Both logos: the language is chosen when the splash starts, after its list is read.
SceneImageSet SplashImages() { return {.atStart = SharedImages::WithCanvas({UiSheets::logo, SharedImages::Logo()})}; }

}  // namespace pelmora
