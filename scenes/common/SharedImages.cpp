#include "scenes/common/SharedImages.h"

#include "engine/ui/LocalizedImage.h"
#include "kit/GirlSkinController.h"
#include "kit/TouchReward.h"
#include "rules/GlobalVariables.h"
#include <algorithm>
#include "engine/ui/UiKit.h"

namespace pelmora {
namespace {

const char* const canvasImages[] = {UiSheets::dimmer, UiSheets::frames, UiSheets::buttons, UiSheets::icons, UiSheets::loading};
const char* const figureSheets[] = {"legs", "bodies", "heads", "necks", "noses", "eyes",
                                    "empty", "dress", "hairFront", "hairBack", "shirt"};

// For example, "bust_" with skin 2 gives "Characters/Face/bust_2". The number is not checked
// against the art that exists.
std::string Numbered(const char* name, int skin) { return std::string("Characters/Face/") + name + std::to_string(skin); }

}  // namespace

int SharedImages::Skin() { return GlobalVariables::Instance ? GlobalVariables::Instance->skin : 0; }

std::vector<std::string> SharedImages::WithCanvas(std::vector<std::string> images) {
    images.insert(images.begin(), std::begin(canvasImages), std::end(canvasImages));
    return images;
}

std::vector<std::string> SharedImages::WithRewards(std::vector<std::string> images) {
    for (std::string& reward : TouchReward::Images()) {
        if (std::find(images.begin(), images.end(), reward) == images.end()) images.push_back(std::move(reward));
    }
    return images;
}

std::string SharedImages::FaceBust(int skin) { return Numbered("bust_", skin); }
std::string SharedImages::Face(int skin) { return Numbered("face_", skin); }
std::string SharedImages::FaceEyes(int skin) { return Numbered("eyes_", skin); }
std::string SharedImages::FaceMouth(int skin) { return Numbered("mouth_", skin); }
std::string SharedImages::FaceSmile(int skin) { return Numbered("smile_", skin); }
std::string SharedImages::FaceHairFront(int skin) { return Numbered("hairFront_", skin); }

std::vector<std::string> SharedImages::FaceImages(int skin) {
    return {FaceBust(skin), Face(skin), FaceEyes(skin), FaceMouth(skin), FaceSmile(skin), FaceHairFront(skin)};
}

std::string SharedImages::Logo() { return LocalizedImage::ResourceOf("logo.image"); }

// The suffix follows the number, so skin 2 gives "Characters/Face/face_2_open".
std::string SharedImages::FacePortrait(int skin) { return Numbered("face_", skin) + "_open"; }

std::string SharedImages::Figure(const std::string& sheet) { return "Characters/Figure/" + sheet; }

std::vector<std::string> SharedImages::FigureImages() {
    std::vector<std::string> images;
    for (const char* sheet : figureSheets) images.push_back(Figure(sheet));
    if (GlobalVariables::Instance) {
        // What she wears can change, so the list is right only for the moment of the call. These
        // names are added as they come, without the folder that Figure puts in front, and repeats
        // are not removed.
        const std::vector<std::string> worn = GirlSkinController::WornItemSheets(*GlobalVariables::Instance);
        images.insert(images.end(), worn.begin(), worn.end());
    }
    return images;
}

}  // namespace pelmora
