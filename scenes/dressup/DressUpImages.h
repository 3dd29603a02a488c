#pragma once
// What the dress-up scene reads, named once: its catalogue texts, and the images the loading
// screen decodes ahead, worked out from the salon's structure, its mapping list and its
// catalogue (the sheets of the first container's groups at once, the second's for later).

#include "engine/core/SceneRegistry.h"

namespace pelmora {

namespace DressUpTexts {
inline constexpr const char* mappings = "Catalogue/dressUpMappings";
inline constexpr const char* items = "Catalogue/dressUpItems";
}  // namespace DressUpTexts

SceneImageSet DressUpImages();

}  // namespace pelmora
