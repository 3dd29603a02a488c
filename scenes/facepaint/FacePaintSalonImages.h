#pragma once
// What the face-paint scene reads, named once: its catalogue texts and mapping file, its
// accessory sheets, and the images the loading screen decodes ahead (the close-up, the brush, the
// accessories and the first page's group icons at once, every design for later; worked out from
// the structure, the mappings and the catalogue).

#include <vector>

#include "engine/core/SceneRegistry.h"
#include "salons/facepaint/FacePaintMappings.h"

namespace pelmora {

namespace FacePaintTexts {
inline constexpr const char* mappings = "Catalogue/facePaintMappings";
inline constexpr const char* items = "Catalogue/facePaintItems";
}  // namespace FacePaintTexts

namespace FacePaintImages {
inline constexpr const char* earrings = "Items/Earrings/earrings";
inline constexpr const char* necklaces = "Items/Necklaces/necklaces";
inline constexpr const char* hats = "Items/Hats/hats";
}  // namespace FacePaintImages

// A file that cannot be read leaves the salon with an empty catalogue and says why.
FacePaintMappings LoadFacePaintMappings();

SceneImageSet FacePaintSalonImages();

}  // namespace pelmora
