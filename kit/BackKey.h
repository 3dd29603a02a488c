#pragma once
// The back key (Escape; Android's back button arrives as Escape), read by the scene's
// MenuManager once a frame. A release closes every open pop-up of the manager; only when none
// was open does it act on the scene: quit from home, step back along the salon line, or close
// a salon's item list or menu panel first. One action per release.

namespace pelmora {

class Engine;
class MenuManager;
class SceneObject;

class BackKey {
public:
    // Does what the release of the back key in this frame asks for; nothing when it was not
    // released.
    static void Update(MenuManager& manager);

    // The same action, whether or not the key was released (the pop-ups first, then the scene).
    static void Press(MenuManager& manager);

private:
    // Closes the open pop-ups from the last to the first; whether any was open.
    static bool CloseOpenPopUps(MenuManager& manager);
    // What the salon line says the key does in the playing scene.
    static void ActOnScene(MenuManager& manager);
};

}  // namespace pelmora
