#pragma once
// The objects every scene holds, so the game can start in any scene: "GlobalVariables" (with
// the item lock configuration) and "SoundManager" (with one audio source child per sound).
// Call it first in every scene builder. In a scene loaded later these are copies: the first
// GlobalVariables stays the instance and the copy is a plain object of the scene; a later
// SoundManager removes its own object at the end of the first frame.

namespace pelmora {

class Scene;

void AddPersistentObjects(Scene& scene);

}  // namespace pelmora
