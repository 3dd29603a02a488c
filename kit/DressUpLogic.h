#pragma once
// The girl figure's slot images and the operations that change them: each puts a new sprite on
// its slot and plays the slot's short "ChangeItem" animation; the dress and the skirt-and-shirt
// layers take turns being visible. Also shows and hides up to seven category panels, for scenes
// that bind buttons to them.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace pelmora {

class Animator;
class Image;

// One image per body slot. `pants` shows the skirt; `shirt` goes on and off with it.
struct CharacterStruct {
    Image* dress = nullptr;
    Image* pants = nullptr;
    Image* shirt = nullptr;
    Image* PamPamLeft = nullptr;
    Image* PamPamRight = nullptr;
    Image* frontHair = nullptr;
    Image* backHair = nullptr;
    Image* sockLeft = nullptr;
    Image* sockRight = nullptr;
    Image* shoeLeft = nullptr;
    Image* shoeRight = nullptr;
    Image* bag = nullptr;
    Image* bracelet = nullptr;
    Image* hat = nullptr;
    Image* corset = nullptr;
    Image* earrringLeft = nullptr;
    Image* earringRight = nullptr;
    Image* necklace = nullptr;
};

// The slot images by the names the figure's rig gives them.
inline constexpr std::array<std::pair<std::string_view, Image* CharacterStruct::*>, 18> characterImages{{
    {"dress", &CharacterStruct::dress},
    {"pants", &CharacterStruct::pants},
    {"shirt", &CharacterStruct::shirt},
    {"PamPamLeft", &CharacterStruct::PamPamLeft},
    {"PamPamRight", &CharacterStruct::PamPamRight},
    {"frontHair", &CharacterStruct::frontHair},
    {"backHair", &CharacterStruct::backHair},
    {"sockLeft", &CharacterStruct::sockLeft},
    {"sockRight", &CharacterStruct::sockRight},
    {"shoeLeft", &CharacterStruct::shoeLeft},
    {"shoeRight", &CharacterStruct::shoeRight},
    {"bag", &CharacterStruct::bag},
    {"bracelet", &CharacterStruct::bracelet},
    {"hat", &CharacterStruct::hat},
    {"corset", &CharacterStruct::corset},
    {"earrringLeft", &CharacterStruct::earrringLeft},
    {"earringRight", &CharacterStruct::earringRight},
    {"necklace", &CharacterStruct::necklace},
}};

class DressUpLogic : public Component {
public:
    using SlotSprite = std::optional<Sprite>;

    Color deselectColor{1.0f, 1.0f, 1.0f, 0.5f};
    // The category panel shown: 0 none, 1 hair, 2 dresses, 3 shirts, 4 pants, 5 head wear,
    // 6 bags, 7 shoes.
    int currentCategory = 0;
    Animator* categoryDressAnimator = nullptr;
    Animator* categoryPantsAnimator = nullptr;
    Animator* categoryShirtAnimator = nullptr;
    Animator* categoryHeadWearAnimator = nullptr;
    Animator* categoryBagAnimator = nullptr;
    Animator* categoryHairAnimator = nullptr;
    Animator* categoryShoesAnimator = nullptr;
    Image* categoryDressButton = nullptr;
    Image* categoryPantsButton = nullptr;
    Image* categoryShirtButton = nullptr;
    Image* categoryHeadWearButton = nullptr;
    Image* categoryBagButton = nullptr;
    Image* categoryHairButton = nullptr;
    Image* categoryShoesButton = nullptr;
    CharacterStruct Character;

    void ChangeDress(const SlotSprite& sprite);
    void ChangePants(const SlotSprite& sprite);
    void ChangeShirt(const SlotSprite& sprite);
    void ChangeCorset(const SlotSprite& sprite);
    void ChangeHat(const SlotSprite& sprite);
    void ChangeBag(const SlotSprite& sprite);
    void ChangeBracelet(const SlotSprite& sprite);
    void ChangeSockLeft(const SlotSprite& sprite);
    void ChangeSockRight(const SlotSprite& sprite);
    void ChangeLeftShoe(const SlotSprite& sprite);
    void ChangeRightShoe(const SlotSprite& sprite);
    void ChangePamPamLeft(const SlotSprite& sprite);
    void ChangePamPamRight(const SlotSprite& sprite);
    void ChangeFrontHair(const SlotSprite& sprite);
    void ChangeBackHair(const SlotSprite& sprite);

    // Shows the skirt-and-shirt layers instead of the dress, or the dress instead of them.
    void ShowSeparates(bool isShown);

    void ShowHairs();
    void ShowDresses();
    void ShowShirts();
    void ShowPants();
    void ShowHeadWears();
    void ShowBags();
    void ShowShoes();
    void HideCurrentCategory();

    PELMORA_MESSAGES(DressUpLogic, Component,
                     {"ShowHairs", &DressUpLogic::ShowHairs},
                     {"ShowDresses", &DressUpLogic::ShowDresses},
                     {"ShowShirts", &DressUpLogic::ShowShirts},
                     {"ShowPants", &DressUpLogic::ShowPants},
                     {"ShowHeadWears", &DressUpLogic::ShowHeadWears},
                     {"ShowBags", &DressUpLogic::ShowBags},
                     {"ShowShoes", &DressUpLogic::ShowShoes},
                     {"HideCurrentCategory", &DressUpLogic::HideCurrentCategory})

private:
    enum class ChangeAnimation { Before, After, None };
    struct CategoryPanel {
        Image* button = nullptr;
        Animator* animator = nullptr;
    };

    void ChangeSlot(Image* image, const SlotSprite& sprite, ChangeAnimation animation);
    void ShowCategory(int code);
    // nullopt for a code that names no panel.
    std::optional<CategoryPanel> PanelOf(int code) const;
};

}  // namespace pelmora
