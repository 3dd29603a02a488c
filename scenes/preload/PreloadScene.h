#pragma once
// "PreloadScene": the loading scene every scene change passes through; a moving loading
// picture for its 2.5 s, then PreloadScript loads the target.

namespace pelmora {

class Scene;

void BuildPreloadScene(Scene& scene);

}  // namespace pelmora
