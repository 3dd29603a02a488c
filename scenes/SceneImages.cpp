#include "scenes/SceneImages.h"

#include <algorithm>

#include "final/FinalScreenController.h"
#include "scenes/common/SharedImages.h"
#include "scenes/facepaint/FacePaintSalon.h"
#include "scenes/final/FinalScreen.h"

namespace pelmora {
namespace {

using SharedImages::FaceImages;
using SharedImages::FigureImages;
using SharedImages::WithCanvas;

int Skin() { return SharedImages::Skin(); }

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

SceneImageSet SplashImages() { return {.atStart = WithCanvas({"UI/logo"})}; }

SceneImageSet HomeScreenImages() { return {.atStart = WithCanvas({"UI/logo", "Characters/Face/face_0_open"})}; }

SceneImageSet SelectMenuImages() {
    return {.atStart = WithCanvas({"UI/salons", "Particles/star", "Characters/Face/face_0_open",
                                   "Characters/Face/face_1_open", "Characters/Face/face_2_open"})};
}

SceneImageSet FacePaintSalonImages() {
    // The salon shows skins 0 to 2 only.
    return {.atStart = WithCanvas(Joined(FaceImages(std::clamp(Skin(), 0, 2)),
                                         {"Characters/Figure/empty", "Items/Earrings/earrings",
                                          "Items/Necklaces/necklaces", "Items/Hats/hats", "Spa/tools", "Spa/pieces",
                                          "Spa/clear", "Items/Butterflies/butterfly_0", "Items/Flowers/flower_0",
                                          "Items/Hearts/heart_0", "Items/Stars/star_0"})),
            .later = FacePaintDesignImages()};
}

SceneImageSet FinalScreenImages() {
    const std::vector<std::string>& backgrounds = FinalScreenBackgrounds();
    SceneImageSet images{.atStart = WithCanvas(FigureImages())};
    for (std::size_t index = 0; index < backgrounds.size(); ++index) {
        // The first shows at once; the others when the background button is tapped.
        (index == 0 ? images.atStart : images.later)
            .push_back(FinalScreenController::backgroundsFolder + backgrounds[index]);
    }
    return images;
}

}  // namespace pelmora
