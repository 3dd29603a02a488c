#pragma once
// A layer that plugs into the frame without the core knowing it (input, animation, render,
// audio). Systems run in the order they were added, at these points of every frame:
//   BeginFrame  after the main-thread queue, before input
//   Input       before the frame updates
//   AfterUpdate after updates, delayed calls and sequence resumptions (animations, clip events)
//   Render      drawing
//   EndOfFrame  after the end-of-frame sequences (a screen capture is valid here), before removals
// OnObjectDestroyed runs for every object just before it is freed (drop references to it);
// OnSceneLoaded after a new scene's objects have been created and started.

namespace pelmora {

class Engine;
class Scene;
class SceneObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(Engine&) {}
    virtual void Input(Engine&) {}
    virtual void AfterUpdate(Engine&) {}
    virtual void Render(Engine&) {}
    virtual void EndOfFrame(Engine&) {}
    virtual void OnObjectDestroyed(Engine&, SceneObject&) {}
    virtual void OnSceneLoaded(Engine&, Scene&) {}
};

}  // namespace pelmora
