#pragma once
// The spa scene's own art, named once: the builders load these names and the loading screen
// decodes the same list ahead.

#include <string>

#include "engine/core/SceneRegistry.h"

namespace pelmora::SpaImages {

inline constexpr const char* tools = "Spa/tools";
inline constexpr const char* pieces = "Spa/pieces";
inline constexpr const char* foam = "Spa/foam";
inline constexpr const char* rinsed = "Spa/rinsed";
inline constexpr const char* clayMask = "Spa/clay_mask";
inline constexpr const char* tanMask = "Spa/tan_mask";
inline constexpr const char* clear = "Spa/clear";
inline constexpr const char* dirt = "Spa/dirt";
inline constexpr const char* darkCircle = "Spa/dark_circle";
inline constexpr const char* acne = "Spa/acne";
inline constexpr const char* acneSteam = "Spa/acne_steam";
inline constexpr const char* waterDrop = "Particles/water_drop";
inline constexpr const char* steamPuff = "Particles/steam_puff";
inline constexpr const char* pluckSparkle = "Particles/pluck_sparkle";

std::string BrowHairs(int skin);

}  // namespace pelmora::SpaImages

namespace pelmora {

// What the spa scene loads for the girl picked, for the loading screen to decode ahead.
SceneImageSet SpaSalonImages();

}  // namespace pelmora
