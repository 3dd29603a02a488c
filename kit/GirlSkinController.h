#pragma once
// Draws a girl figure from the game state when her scene starts: her skin everywhere, and in the
// dress-up salon and on the final screen also her painted face mask and the whole outfit. The
// dress-up salon calls SetGirlClothes again after a reset.

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class GlobalVariables;
class SceneObject;

class GirlSkinController : public Component {
public:
    // The mask the face-paint salon writes: 512 x 512 RGBA.
    static constexpr int faceMaskSize = 512;
    static constexpr std::size_t faceMaskBytes = std::size_t{faceMaskSize} * faceMaskSize * 4;

    // The item sheets SetGirlClothes loads for the outfit the state holds (a malformed
    // reference names none).
    static std::vector<std::string> WornItemSheets(const GlobalVariables& state);

    // One sprite per skin number.
    std::vector<Sprite> legs;
    std::vector<Sprite> bodies;
    std::vector<Sprite> heads;
    std::vector<Sprite> necks;
    std::vector<Sprite> noses;
    std::vector<Sprite> eyes;
    // Objects carrying the body-part images.
    SceneObject* leg = nullptr;
    SceneObject* body = nullptr;
    SceneObject* head = nullptr;
    SceneObject* neck = nullptr;
    SceneObject* nose = nullptr;
    SceneObject* eyeLeft = nullptr;
    SceneObject* eyeRight = nullptr;
    // Carries the raw image that shows the painted mask.
    SceneObject* maskHolder = nullptr;
    // Carries the raw image, under the mask, that shows what the spa left on her face.
    SceneObject* spaFaceHolder = nullptr;
    std::optional<Sprite> defaultEmptySprite;
    // Worn when neither a dress, a skirt nor a corset is chosen.
    std::optional<Sprite> defaultDress;
    std::optional<Sprite> defaultHairFront;
    std::optional<Sprite> defaultHairBack;

    void Start() override;

    // Face mask and every outfit slot from the game state. A reference that cannot be shown
    // stops the redraw at its slot; the slots after it keep what they showed.
    void SetGirlClothes();

    PELMORA_MESSAGES(GirlSkinController, Component, {"SetGirlClothes", &GirlSkinController::SetGirlClothes})

private:
    void ApplySkin(int skin);
    // A picture of the face canvas's shape on the holder's raw image; "what" names it in the log.
    static void ShowFacePicture(SceneObject* holder, const std::vector<std::uint8_t>& picture, const char* what);
};

}  // namespace pelmora
