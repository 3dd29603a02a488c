#pragma once
// Plays the engine's frames while `keepPlaying` says so, then returns what `finish` returns.
// A desktop loops here. A browser must get control back after every frame, so there each frame
// is one of the page's animation frames: the call never returns, the objects of its caller stay
// alive, and the program ends with finish's status once the game stops.

#include <functional>

namespace pelmora {

class Engine;

int RunFrameLoop(Engine& engine, std::function<bool()> keepPlaying, std::function<int()> finish);

}  // namespace pelmora
