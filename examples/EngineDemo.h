#pragma once
// "EngineDemo": a small scene that exercises the core on its own (frame updates, a self-renewing
// delayed call, a timed sequence, a named message, a template removed at the end of a frame).
// It needs no art, so it runs before any game scene exists.

namespace pelmora {

class Scene;

void BuildEngineDemo(Scene& scene);

}  // namespace pelmora
