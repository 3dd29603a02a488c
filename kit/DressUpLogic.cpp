#include "kit/DressUpLogic.h"

#include "engine/anim/Animator.h"
#include "engine/core/EngineError.h"
#include "engine/ui/Image.h"

namespace pelmora {
namespace {

constexpr const char* changeItemState = "ChangeItem";
constexpr Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};

void PlayChangeItem(Image& image) {
    if (Animator* animator = image.GetComponent<Animator>()) animator->Play(changeItemState);
}

void SetImageEnabled(Image* image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

}  // namespace

void DressUpLogic::ChangeDress(const SlotSprite& sprite) {
    if (Character.dress && !Character.dress->IsEnabled()) ShowSeparates(false);
    ChangeSlot(Character.dress, sprite, ChangeAnimation::After);
}

void DressUpLogic::ChangePants(const SlotSprite& sprite) {
    if (Character.pants && !Character.pants->IsEnabled()) ShowSeparates(true);
    ChangeSlot(Character.pants, sprite, ChangeAnimation::Before);
}

void DressUpLogic::ChangeShirt(const SlotSprite& sprite) {
    if (Character.shirt && !Character.shirt->IsEnabled()) ShowSeparates(true);
    ChangeSlot(Character.shirt, sprite, ChangeAnimation::Before);
}

void DressUpLogic::ChangeCorset(const SlotSprite& sprite) { ChangeSlot(Character.corset, sprite, ChangeAnimation::After); }
void DressUpLogic::ChangeHat(const SlotSprite& sprite) { ChangeSlot(Character.hat, sprite, ChangeAnimation::After); }
void DressUpLogic::ChangeBag(const SlotSprite& sprite) { ChangeSlot(Character.bag, sprite, ChangeAnimation::After); }
void DressUpLogic::ChangeBracelet(const SlotSprite& sprite) { ChangeSlot(Character.bracelet, sprite, ChangeAnimation::After); }
void DressUpLogic::ChangeSockLeft(const SlotSprite& sprite) { ChangeSlot(Character.sockLeft, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangeSockRight(const SlotSprite& sprite) { ChangeSlot(Character.sockRight, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangeLeftShoe(const SlotSprite& sprite) { ChangeSlot(Character.shoeLeft, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangeRightShoe(const SlotSprite& sprite) { ChangeSlot(Character.shoeRight, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangePamPamLeft(const SlotSprite& sprite) { ChangeSlot(Character.PamPamLeft, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangePamPamRight(const SlotSprite& sprite) { ChangeSlot(Character.PamPamRight, sprite, ChangeAnimation::Before); }
void DressUpLogic::ChangeFrontHair(const SlotSprite& sprite) { ChangeSlot(Character.frontHair, sprite, ChangeAnimation::None); }
void DressUpLogic::ChangeBackHair(const SlotSprite& sprite) { ChangeSlot(Character.backHair, sprite, ChangeAnimation::None); }

void DressUpLogic::ShowHairs() { ShowCategory(1); }
void DressUpLogic::ShowDresses() { ShowCategory(2); }
void DressUpLogic::ShowShirts() { ShowCategory(3); }
void DressUpLogic::ShowPants() { ShowCategory(4); }
void DressUpLogic::ShowHeadWears() { ShowCategory(5); }
void DressUpLogic::ShowBags() { ShowCategory(6); }
void DressUpLogic::ShowShoes() { ShowCategory(7); }

void DressUpLogic::HideCurrentCategory() {
    const std::optional<CategoryPanel> panel = PanelOf(currentCategory);
    if (!panel) return;
    if (panel->button) panel->button->color = deselectColor;
    if (panel->animator) panel->animator->Play("Depart");
}

void DressUpLogic::ChangeSlot(Image* image, const SlotSprite& sprite, ChangeAnimation animation) {
    if (!image) throw EngineError("the girl figure lacks the image of a slot being changed");
    if (animation == ChangeAnimation::Before) PlayChangeItem(*image);
    image->sprite = sprite;
    if (animation == ChangeAnimation::After) PlayChangeItem(*image);
}

void DressUpLogic::ShowSeparates(bool isShown) {
    SetImageEnabled(Character.pants, isShown);
    SetImageEnabled(Character.shirt, isShown);
    SetImageEnabled(Character.dress, !isShown);
}

void DressUpLogic::ShowCategory(int code) {
    if (currentCategory >= 1 && currentCategory != code) HideCurrentCategory();
    currentCategory = code;
    const std::optional<CategoryPanel> panel = PanelOf(code);
    if (!panel) return;
    if (panel->button) panel->button->color = selectedColor;
    if (panel->animator) panel->animator->Play("Arive");
}

std::optional<DressUpLogic::CategoryPanel> DressUpLogic::PanelOf(int code) const {
    switch (code) {
        case 1: return CategoryPanel{categoryHairButton, categoryHairAnimator};
        case 2: return CategoryPanel{categoryDressButton, categoryDressAnimator};
        case 3: return CategoryPanel{categoryShirtButton, categoryShirtAnimator};
        case 4: return CategoryPanel{categoryPantsButton, categoryPantsAnimator};
        case 5: return CategoryPanel{categoryHeadWearButton, categoryHeadWearAnimator};
        case 6: return CategoryPanel{categoryBagButton, categoryBagAnimator};
        case 7: return CategoryPanel{categoryShoesButton, categoryShoesAnimator};
        default: return std::nullopt;
    }
}

}  // namespace pelmora
