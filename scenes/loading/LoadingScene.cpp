#include "scenes/loading/LoadingScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "scenes/common/PanelAnimations.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/UiKit.h"
#include "kit/IntroLoading.h"
#include "scenes/common/SharedImages.h"

namespace pelmora {

void BuildLoadingScene(Scene& scene) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    SceneCanvas canvas = BuildSceneCanvas(scene);
    SceneObject& holder = canvas.AddContent("LoadingHolder");
    AddImage(holder, "Backdrop", FullRect(), std::nullopt, {1.0f, 0.86f, 0.91f, 1.0f});
    AddLoadingIndicator(holder, 1.0f, inkColor);
}

void BuildIntroLoadingScene(Scene& scene) {
    BuildLoadingScene(scene);
    // The intro's clip ends by handing over to the splash screen, so the scene is no dead end.
    SceneObject& intro = scene.CreateObject("IntroLoading");
    intro.AddComponent<IntroLoading>();
    AnimationClip clip;
    clip.name = "Intro";
    clip.duration = introSeconds;
    // The event sits at the clip's very end, 2.0 s into 2.0 s, so the picture stays for the full
    // time.
    clip.Event(introSeconds, "LoadSpashScreen");
    intro.AddComponent<Animator>().AddState("Intro", std::move(clip));
}

SceneImageSet LoadingSceneImages() { return {.atStart = SharedImages::WithCanvas({})}; }

}  // namespace pelmora
