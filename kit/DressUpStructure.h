#pragma once
// The dress-up salon's shape and the girl's outfit slots, said once. The groups and the two
// containers that offer them are read by the scene builder (one button per group), the salon's
// preview walk and the autoplay; the outfit slots (the game state's reference, the girl's
// images, what an empty slot shows, and how the salon changes it) by the salon, the figure's
// redraw, the reset of the outfit and the loading screen's image list. Which category a group
// shows is content: the mapping list names it.

#include "kit/DressUpLogic.h"
#include "rules/GlobalVariables.h"

#include <array>
#include <optional>
#include <string>

namespace pelmora {

enum class DressUpGroup { Hair, Hats, Corsets, Skirts, Dresses, Socks, Shoes, Bracelets, Bags };

constexpr int GroupNumber(DressUpGroup group) { return static_cast<int>(group); }

struct DressUpContainer {
    // The scene object's name under the groups bar.
    const char* name;
    DressUpGroup firstGroup;
    DressUpGroup lastGroup;

    constexpr bool Holds(int group) const { return group >= GroupNumber(firstGroup) && group <= GroupNumber(lastGroup); }
};

// Container 1 (group1), then container 2 (group2). Every group has a body slot, so no button
// opens a list that could put nothing on.
inline constexpr std::array<DressUpContainer, 2> dressUpContainers{{
    {"Group1", DressUpGroup::Hair, DressUpGroup::Skirts},
    {"Group2", DressUpGroup::Dresses, DressUpGroup::Bags},
}};

inline constexpr int dressUpGroupCount = GroupNumber(DressUpGroup::Bags) + 1;

// The hair category: its first button is her own hair (none goes bald), and its previews show both layers.
inline constexpr const char* hairCategoryName = "Hair";

// How a slot's reference is drawn on the girl's images.
enum class SlotShape {
    Single,
    // One reference worn on both sides (earrings).
    SameOnBoth,
    // The left sprite at the reference's position, the right one just after it.
    Pair,
};

enum class WhenEmpty { EmptySprite, DefaultHairFront, DefaultHairBack, DefaultDress };

using SlotChange = void (DressUpLogic::*)(const DressUpLogic::SlotSprite&);

struct OutfitSlot {
    std::string GlobalVariables::*reference;
    SlotShape shape;
    Image* CharacterStruct::*first;
    Image* CharacterStruct::*second;
    WhenEmpty whenEmpty;
    // The dress-up group that puts it on; none for what the face-paint salon puts on.
    std::optional<DressUpGroup> group;
    // The salon's change of the image(s); the hair layers and the dress have rows of their own.
    SlotChange change = nullptr;
    SlotChange changeRight = nullptr;
    // Corset and skirt cannot be worn with a dress.
    bool excludesDress = false;
};

// In the order the figure is redrawn, so a slot that cannot be shown leaves the ones after it
// untouched.
inline constexpr std::array<OutfitSlot, outfitReferences.size()> outfitSlots{{
    {&GlobalVariables::hat, SlotShape::Single, &CharacterStruct::hat, nullptr, WhenEmpty::EmptySprite, DressUpGroup::Hats,
     &DressUpLogic::ChangeHat},
    {&GlobalVariables::earrring, SlotShape::SameOnBoth, &CharacterStruct::earringRight, &CharacterStruct::earrringLeft,
     WhenEmpty::EmptySprite, std::nullopt},
    {&GlobalVariables::necklace, SlotShape::Single, &CharacterStruct::necklace, nullptr, WhenEmpty::EmptySprite,
     std::nullopt},
    {&GlobalVariables::frontHair, SlotShape::Single, &CharacterStruct::frontHair, nullptr, WhenEmpty::DefaultHairFront,
     DressUpGroup::Hair},
    {&GlobalVariables::backHair, SlotShape::Single, &CharacterStruct::backHair, nullptr, WhenEmpty::DefaultHairBack,
     DressUpGroup::Hair},
    {&GlobalVariables::corrset, SlotShape::Single, &CharacterStruct::corset, nullptr, WhenEmpty::EmptySprite,
     DressUpGroup::Corsets, &DressUpLogic::ChangeCorset, nullptr, true},
    {&GlobalVariables::skirt, SlotShape::Single, &CharacterStruct::pants, nullptr, WhenEmpty::EmptySprite,
     DressUpGroup::Skirts, &DressUpLogic::ChangePants, nullptr, true},
    {&GlobalVariables::dress, SlotShape::Single, &CharacterStruct::dress, nullptr, WhenEmpty::DefaultDress,
     DressUpGroup::Dresses},
    {&GlobalVariables::sock, SlotShape::Pair, &CharacterStruct::sockLeft, &CharacterStruct::sockRight,
     WhenEmpty::EmptySprite, DressUpGroup::Socks, &DressUpLogic::ChangeSockLeft, &DressUpLogic::ChangeSockRight},
    {&GlobalVariables::shoe, SlotShape::Pair, &CharacterStruct::shoeLeft, &CharacterStruct::shoeRight,
     WhenEmpty::EmptySprite, DressUpGroup::Shoes, &DressUpLogic::ChangeLeftShoe, &DressUpLogic::ChangeRightShoe},
    {&GlobalVariables::bracelet, SlotShape::Single, &CharacterStruct::bracelet, nullptr, WhenEmpty::EmptySprite,
     DressUpGroup::Bracelets, &DressUpLogic::ChangeBracelet},
    {&GlobalVariables::bag, SlotShape::Single, &CharacterStruct::bag, nullptr, WhenEmpty::EmptySprite, DressUpGroup::Bags,
     &DressUpLogic::ChangeBag},
}};

constexpr bool NamesTheOutfitReferencesInOrder() {
    for (std::size_t index = 0; index < outfitSlots.size(); ++index) {
        if (outfitSlots[index].reference != outfitReferences[index]) return false;
    }
    return true;
}
static_assert(NamesTheOutfitReferencesInOrder(), "the outfit table and the game state's outfit list differ");

// The slot a group changes through the plain table row; none for hair, the dress and a group
// without a slot.
inline const OutfitSlot* PlainWornSlotOf(int group) {
    for (const OutfitSlot& slot : outfitSlots) {
        if (slot.change && slot.group && GroupNumber(*slot.group) == group) return &slot;
    }
    return nullptr;
}

}  // namespace pelmora
