#include "scenes/SceneImages.h"

#include <algorithm>

#include "dressup/GirlSkinController.h"
#include "final/FinalScreenController.h"
#include "scenes/final/FinalScreen.h"
#include "shell/GlobalVariables.h"

namespace pelmora {
namespace {

// Every scene's canvas: pop-up frames, dimmer, buttons, icons and the loading overlay.
const std::vector<std::string> canvasImages{"UI/dimmer", "UI/frames", "UI/buttons", "UI/icons", "UI/loading"};

int Skin() { return GlobalVariables::Instance ? GlobalVariables::Instance->skin : 0; }

std::vector<std::string> WithCanvas(std::vector<std::string> images) {
    images.insert(images.begin(), canvasImages.begin(), canvasImages.end());
    return images;
}

// The close-up's layers for a skin, as the spa and the face-paint salon show her.
std::vector<std::string> FaceImages(int skin) {
    const std::string suffix = std::to_string(skin);
    return {"Characters/Face/bust_" + suffix, "Characters/Face/face_" + suffix, "Characters/Face/eyes_" + suffix,
            "Characters/Face/hairFront_" + suffix};
}

// The whole figure's sheets (every skin is one sprite of each) and what she wears.
std::vector<std::string> FigureImages() {
    std::vector<std::string> images{"Characters/Figure/legs",  "Characters/Figure/bodies",    "Characters/Figure/heads",
                                    "Characters/Figure/necks", "Characters/Figure/noses",     "Characters/Figure/eyes",
                                    "Characters/Figure/empty", "Characters/Figure/dress",     "Characters/Figure/hairFront",
                                    "Characters/Figure/hairBack", "Characters/Figure/shirt"};
    if (GlobalVariables::Instance) {
        const std::vector<std::string> worn = GirlSkinController::WornItemSheets(*GlobalVariables::Instance);
        images.insert(images.end(), worn.begin(), worn.end());
    }
    return images;
}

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

SceneImageSet SpaSalonImages() {
    const std::string skin = std::to_string(Skin());
    return {.atStart = WithCanvas(Joined(FaceImages(Skin()),
                                         {"Spa/brow_hairs_" + skin, "Spa/pieces", "Spa/tools", "Spa/foam",
                                          "Spa/rinsed", "Spa/clay_mask", "Spa/tan_mask", "Spa/clear", "Spa/dirt",
                                          "Spa/dark_circle", "Spa/acne", "Spa/acne_steam", "Particles/water_drop",
                                          "Particles/steam_puff", "Particles/pluck_sparkle"}))};
}

SceneImageSet FacePaintSalonImages() {
    // The salon shows skins 0 to 2 only.
    return {.atStart = WithCanvas(Joined(FaceImages(std::clamp(Skin(), 0, 2)),
                                         {"Characters/Figure/empty", "Items/Earrings/earrings",
                                          "Items/Necklaces/necklaces", "Items/Hats/hats", "Spa/tools", "Spa/pieces",
                                          "Spa/clear", "Items/Butterflies/butterfly_0", "Items/Flowers/flower_0",
                                          "Items/Hearts/heart_0", "Items/Stars/star_0"}))};
}

SceneImageSet DressUpImages() {
    // The first page's group buttons preview the first item of hair, hats, corsets and skirts;
    // the second page's sheets come later, when it is turned to.
    return {.atStart = WithCanvas(Joined(FigureImages(), {"Items/Earrings/earrings", "Items/Necklaces/necklaces",
                                                          "Items/Hair/hairFront", "Items/Hair/hairBack",
                                                          "Items/Hats/hats", "Items/Corsets/corsets",
                                                          "Items/Skirts/skirts"})),
            .later = {"Items/Dresses/dresses", "Items/Socks/socks", "Items/Shoes/shoes", "Items/Bracelets/bracelets",
                      "Items/Bags/bags"}};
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
