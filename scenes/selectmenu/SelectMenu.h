#pragma once
// "SelectMenu": the three salons, then the girls; the pick loads the salon.

#include "engine/core/SceneRegistry.h"

namespace pelmora {

class Scene;

void BuildSelectMenu(Scene& scene);

// The sparkles over a picked salon.
namespace SelectMenuArt {
inline constexpr const char* sparkle = "Particles/star";
}  // namespace SelectMenuArt

// The images the build loads, for the loading screen to decode ahead.
SceneImageSet SelectMenuImages();

}  // namespace pelmora
