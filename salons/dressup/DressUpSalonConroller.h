#pragma once
// The dress-up salon's flow: reads the catalogue when the scene starts, fills the two group
// containers' preview pictures, builds the item list of a group, puts the tapped item on the
// girl (or asks for a rewarded video when it is locked), walks between the containers and out to
// the final screen, and undoes the salon's outfit on reset.
//
// It sits on the scene object "DressUpSalonController", where the ad manager and the menu
// manager find it. The groups each container offers are declared in DressUpStructure.h; child
// g - first of a container is the button of group g, its child 1 the preview image, and the hair
// button has a second preview layer at child 2. The item list's child 0 is its viewport, whose child 0 holds
// the item buttons. Each pop-up shows its question in the text at child path 1/0/1/0/0.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/resources/Sprite.h"
#include "kit/ItemSalon.h"
#include "kit/Salon.h"
#include "rules/Category.h"
#include "rules/CategoryIndex.h"
#include "rules/ItemSpriteLoader.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class DressUpLogic;
struct DressUpContainer;
class ItemController;
class SceneObject;

class DressUpSalonConroller : public Salon {
public:
    using LoadedSprite = ItemSpriteLoader::LoadedSprite;

    static constexpr const char* girlFigurePath = "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp";

    // The girl's slot images.
    DressUpLogic* dressUpHolder = nullptr;
    // The item definitions text; none means an empty catalogue.
    std::optional<std::string> itemsDeffinitions;
    // The files the texts came from, for log lines.
    std::string itemsDeffinitionsName = "item definitions";
    std::string categoriesMappingsName = "category mappings";
    std::vector<Category> categories;
    // Group number to category; the entry at position g has index g.
    std::vector<CategoryIndex> categoriesMappings;
    // The group whose list was opened last; -1 before the first.
    int currentGroup = -1;
    // What a slot shows when nothing is worn in it.
    std::optional<Sprite> defaultEmptySprite;
    SceneObject* group1 = nullptr;
    SceneObject* group2 = nullptr;
    // 0: group1 is shown, 1: group2.
    int currentGroupHolder = 0;
    SceneObject* menuButtons = nullptr;
    SceneObject* itemsListHolder = nullptr;
    // Builds one item button carrying an ItemController.
    SceneTemplate itemTemplate;
    std::optional<Sprite> noItemSprite;
    // The sprites put on last in these slots.
    LoadedSprite dress;
    LoadedSprite backHair;
    LoadedSprite frontHair;
    SceneObject* leaveSceneDialog = nullptr;
    // The item waiting for a rewarded video; -1 until a locked item is tapped.
    int itemIndexToUnlock = -1;
    // The game state's dress, hat and necklace when the salon started; a reset puts them back.
    std::string usedDress;
    std::string usedhat;
    std::string usedNecklace;
    SceneObject* goToPreviousSceneDialog = nullptr;

    void Start() override;

    // Reads the definitions text into `categories`; none wanted means every category.
    void LoadItemsDeffinitions(const std::optional<std::vector<std::string>>& wantedCategories);

    // 0: container 1's preview pictures, 1: container 2's; any other value does nothing.
    void SetGroup(int index);
    void OpenGroup(int index);
    void CloseItemHolder();
    bool PutAwayShownPanel() override { return ItemSalon::PutAwayListOrPanel(*this); }
    void OpenNextGroupContainer();
    void OpenPreviousGroupContainer();
    void HomeButtonClick();
    void ToggleMenuButtons();
    void Reset();
    // Fits the item list and the pop-up layer to the canvas.
    void ChangeAnchor();

    // Puts the item of the open group on the girl, takes the slot's item off for -1, or asks for
    // a rewarded video when the item is still locked.
    void OnItemClick(int index);
    // The ad manager's call once the video for itemIndexToUnlock was watched.
    void OnUnlockItemVideo();

    LoadedSprite LoadSpriteAt(int categoryIndex, int itemIndex) const;
    LoadedSprite LoadSpriteAt(std::string_view categoryName, int itemIndex) const;
    LoadedSprite LoadSymetricSpriteAt(int categoryIndex, int itemIndex) const;
    std::array<LoadedSprite, 2> LoadSpiltSpriteAt(int categoryIndex, int itemIndex) const;

    PELMORA_MESSAGES(DressUpSalonConroller, Salon,
                     {"SetGroup", &DressUpSalonConroller::SetGroup},
                     {"OpenGroup", &DressUpSalonConroller::OpenGroup},
                     {"CloseItemHolder", &DressUpSalonConroller::CloseItemHolder},
                     {"OpenNextGroupContainer", &DressUpSalonConroller::OpenNextGroupContainer},
                     {"OpenPreviousGroupContainer", &DressUpSalonConroller::OpenPreviousGroupContainer},
                     {"HomeButtonClick", &DressUpSalonConroller::HomeButtonClick},
                     {"ToggleMenuButtons", &DressUpSalonConroller::ToggleMenuButtons},
                     {"Reset", &DressUpSalonConroller::Reset},
                     {"ChangeAnchor", &DressUpSalonConroller::ChangeAnchor},
                     {"OnItemClick", &DressUpSalonConroller::OnItemClick},
                     {"OnUnlockItemVideo", &DressUpSalonConroller::OnUnlockItemVideo})

private:
    // The category of the open group: by the mapping at position currentGroup, else the first.
    int OpenCategoryPosition() const;
    ItemSalon::GroupPages Pages();
    void SetPreviewPictures(SceneObject& container, const DressUpContainer& groups, bool isHairLayered);
    void PutOn(int categoryPosition, int index);
    void TakeOff();

    ItemSpriteLoader sprites{categories};
};

}  // namespace pelmora
