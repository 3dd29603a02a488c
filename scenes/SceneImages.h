#pragma once
// The images each scene's build and start load, for the loading screen to decode ahead
// (SceneRegistry::ImagesOf, ImagePrefetch). Worked out from the game state at the time the
// loading screen starts: the girl's skin, what she wears. A list that misses an image costs
// only speed; the scene tests check that none is missed.

#include <string>
#include <vector>

namespace pelmora {

std::vector<std::string> SplashImages();
std::vector<std::string> HomeScreenImages();
std::vector<std::string> SelectMenuImages();
std::vector<std::string> SpaSalonImages();
std::vector<std::string> FacePaintSalonImages();
std::vector<std::string> DressUpImages();
std::vector<std::string> FinalScreenImages();

}  // namespace pelmora
