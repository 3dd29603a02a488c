#pragma once
// The ad manager's scene object, for the persistent objects every scene holds; the first copy
// created in a run is the one that lives on.

namespace pelmora {

class Scene;
class SceneObject;

SceneObject& AddAdManager(Scene& scene);

}  // namespace pelmora
