#pragma once
// The per-scene "Canvas": the screen-space root (1080 x 1920 reference, scaled to the window)
// that carries the scene's MenuManager, the shared message pop-up and the loading panel.
//
//   SceneCanvas canvas = BuildSceneCanvas(scene);          // after AddPersistentObjects
//   SceneObject& holder = canvas.AddContent("InterfaceHolder");
//   PopUpParts quit = AddPopUp(canvas, {.name = "PopUpQuit", .title = "Leave?"});
//
// Layout below "Canvas" (paths the menu manager relies on):
//   <content added with AddContent, in call order>
//   PopUps                                   every pop-up of the scene, above the content
//   PopUps/PopUpMessage                      the message pop-up (a Menu, listed in disabledObjects)
//   PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader            its title
//   PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage   its message
//   LoadingMenu, LoadingMenu/AnimationHolder the loading panel (inactive; StartLoading shows it)
// Every pop-up starts hidden: the menu manager deactivates disabledObjects when the scene starts.

#include <string>

#include "engine/render/Color.h"

namespace pelmora {

class Camera;
class MenuManager;
class Scene;
class SceneObject;

struct SceneCanvasOptions {
    // Whether the back key may quit the app from this scene (the home screen sets it).
    bool canExit = false;
};

struct SceneCanvas {
    SceneObject& canvas;
    MenuManager& menuManager;
    SceneObject& popUps;
    SceneObject& popUpMessage;
    SceneObject& loadingMenu;

    // A full-screen child of "Canvas" named `name`, kept below the pop-ups and the loading panel.
    SceneObject& AddContent(std::string name) const;
};

SceneCanvas BuildSceneCanvas(Scene& scene, SceneCanvasOptions options = {});

// "Main Camera", tagged "MainCamera": the orthographic camera (10 world units tall) that the
// canvas sits in front of, clearing to `background`.
Camera& AddMainCamera(Scene& scene, Color background = {1.0f, 0.86f, 0.91f, 1.0f});

}  // namespace pelmora
