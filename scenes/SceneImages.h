#pragma once
// The images each scene's build and start load, for the loading screen to decode ahead
// (SceneRegistry::ImagesOf, ImagePrefetch). Worked out from the game state at the time the
// loading screen starts: the girl's skin, what she wears. A list that misses an image costs
// only speed; the scene tests check that none is missed.

#include "engine/core/SceneRegistry.h"

namespace pelmora {

SceneImageSet SplashImages();
SceneImageSet HomeScreenImages();
SceneImageSet SelectMenuImages();
SceneImageSet FacePaintSalonImages();
SceneImageSet FinalScreenImages();

}  // namespace pelmora
