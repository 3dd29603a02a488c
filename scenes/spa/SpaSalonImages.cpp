#include "scenes/spa/SpaSalonImages.h"

#include "scenes/common/SharedImages.h"

namespace pelmora {

std::string SpaImages::BrowHairs(int skin) { return "Spa/brow_hairs_" + std::to_string(skin); }

SceneImageSet SpaSalonImages() {
    using namespace SpaImages;
    const int skin = SharedImages::Skin();
    std::vector<std::string> images = SharedImages::FaceImages(skin);
    images.push_back(BrowHairs(skin));
    for (const char* path : {pieces, tools, foam, rinsed, clayMask, tanMask, clear, dirt, darkCircle, acne, acneSteam,
                             waterDrop, steamPuff, pluckSparkle}) {
        images.emplace_back(path);
    }
    return {.atStart = SharedImages::WithCanvas(std::move(images)), .later = SharedImages::WithRewards({})};
}

}  // namespace pelmora
