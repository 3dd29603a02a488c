#pragma once
// Loads the first scene, then plays the engine's frames while `keepPlaying` says so, then returns what `finish` returns.
// A desktop loops here. A browser must get control back after every frame, so there each frame
// is one of the page's animation frames: the call never returns, the objects of its caller stay
// alive, and the program ends with finish's status once the game stops.

#include <functional>

namespace pelmora {

class Engine;

// The first scene: `load` loads it once `isReady` says that would not wait on a worker. A desktop
// loads it at once (its load may wait); a browser asks each frame until then.
struct FirstSceneLoad {
    std::function<bool()> isReady;
    std::function<void()> load;
};

int RunFrameLoop(Engine& engine, FirstSceneLoad firstScene, std::function<bool()> keepPlaying,
                 std::function<int()> finish);

}  // namespace pelmora
