#pragma once
// Checks of the shipped content against the game's own readers and loader. Each returns the
// problems it found, one line each, naming the resource path, so a failing test says what to
// fix; an empty list means the content holds up. Resources must point at the assets root.

#include "tools/contactsheet/SalonCatalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class ContentCheck {
public:
    // Face-paint groups below this number hold designs painted onto the 512 x 512 face canvas.
    static constexpr int FacePaintDesignGroups = 8;
    static constexpr int FaceCanvasSide = 512;

    // Every item's texture exists, the sprite at its position exists and is not blank, and so do
    // the right-hand sprite of a symmetric pair and the back layer of a split pair.
    static std::vector<std::string> ItemSprites(const SalonCatalogue& catalogue);
    // Designs are single 512 x 512 textures.
    static std::vector<std::string> FacePaintDesigns(const SalonCatalogue& catalogue);
    // Mapping position = group number, each mapped category was read and has items, dress-up
    // items are numbered by their position, and the hair group is group 0.
    static std::vector<std::string> CategoriesAndGroups(const SalonCatalogue& catalogue);
    // Each header selects exactly its own category under the substring rule, and each category
    // gets one status per item, the first one free.
    static std::vector<std::string> LockSections(std::string_view lockConfiguration,
                                                 const std::vector<const SalonCatalogue*>& catalogues);
    // Every left-out texture is the texture of a real item of its category.
    static std::vector<std::string> Exclusions(const SalonCatalogue& catalogue);
    // The sound manager's names, each to an OGG file, plus the default sound and the shouts.
    static std::vector<std::string> SoundTable(std::string_view soundsJson);
    static std::vector<std::string> RigFiles();
    // Files or links under the root that resolve outside it.
    static std::vector<std::string> EscapingFiles(const std::filesystem::path& root);

    // Decoded RGBA bytes of every distinct texture the salon's items use.
    static std::uint64_t DecodedItemBytes(const SalonCatalogue& catalogue);
};

}  // namespace pelmora
