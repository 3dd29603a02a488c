#include "salons/dressup/DressUpSalonConroller.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ChildPath.h"
#include "kit/DressUpLogic.h"
#include "kit/DressUpStructure.h"
#include "kit/GirlSkinController.h"
#include "kit/ItemController.h"
#include "kit/ItemSalon.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "rules/AdManager.h"
#include "rules/GlobalVariables.h"
#include "rules/ItemDefinitionsReader.h"
#include "rules/SoundManager.h"

#include <algorithm>
#include <array>

namespace pelmora {
namespace {

constexpr int hairGroup = GroupNumber(DressUpGroup::Hair);
constexpr int dressGroup = GroupNumber(DressUpGroup::Dresses);
constexpr const char* previousStepQuestion = "dressUp.previous.question";
constexpr const char* goHomeQuestion = "dressUp.home.question";

GlobalVariables& State() { return ItemSalon::GameState(); }

DressUpLogic& Girl(DressUpLogic* logic) {
    if (!logic) throw EngineError("the dress-up salon has no girl figure (dressUpHolder)");
    return *logic;
}

Image& SlotImage(Image* image) {
    if (!image) throw EngineError("the girl figure lacks an outfit slot image");
    return *image;
}

void SetChildSprite(SceneObject& button, int child, const ItemSpriteLoader::LoadedSprite& sprite) {
    SceneObject* holder = button.GetChild(child);
    Image* image = holder ? holder->GetComponent<Image>() : nullptr;
    if (!image) throw EngineError("group button " + button.Name() + " has no preview image at child " + std::to_string(child));
    image->sprite = sprite;
}

}  // namespace

void DressUpSalonConroller::Start() {
    if (AdManager* ads = ItemSalon::AdsIfShown()) ads->LoadRewardAd();
    const GlobalVariables& state = State();
    usedDress = state.dress;
    usedhat = state.hat;
    usedNecklace = state.necklace;

    categories.clear();
    LoadItemsDeffinitions(ItemSalon::WantedCategories(categoriesMappings));

    // Scheduled before the preview pictures, so a picture that fails to load cannot leave the
    // list unfitted.
    Invoke(&DressUpSalonConroller::ChangeAnchor, 0.1f);
    SetGroup(0);
}

void DressUpSalonConroller::LoadItemsDeffinitions(const std::optional<std::vector<std::string>>& wantedCategories) {
    if (!itemsDeffinitions) {
        Log::Error("DressUpSalonConroller has no item definitions text; the catalogue stays empty");
        return;
    }
    const ItemDefinitionsReader reader([](const std::string& categoryName) {
        GlobalVariables& state = State();
        state.LoadItemsLockConfiguration(categoryName);
        return state.itemsLockStatuses;
    });
    categories = reader.LoadItemsDeffinitions(*itemsDeffinitions, wantedCategories);
}

void DressUpSalonConroller::SetGroup(int index) {
    // Only the first container's buttons have a second preview layer for a hair style.
    if (index == 0 && group1) SetPreviewPictures(*group1, dressUpContainers[0], true);
    if (index == 1 && group2) SetPreviewPictures(*group2, dressUpContainers[1], false);
}

void DressUpSalonConroller::SetPreviewPictures(SceneObject& container, const DressUpContainer& groups, bool isHairLayered) {
    const int firstGroup = GroupNumber(groups.firstGroup);
    for (int group = firstGroup; groups.Holds(group); ++group) {
        const bool isMapped = std::any_of(categoriesMappings.begin(), categoriesMappings.end(),
                                          [group](const CategoryIndex& mapping) { return mapping.index == group; });
        if (!isMapped || static_cast<std::size_t>(group) >= categoriesMappings.size()) continue;
        const std::string& name = categoriesMappings[static_cast<std::size_t>(group)].categoryName;
        const std::optional<std::size_t> found = FindCategory(categories, name);
        SceneObject* button = container.GetChild(group - firstGroup);
        if (!found || !button) continue;
        const int position = static_cast<int>(*found);
        SetChildSprite(*button, 1, LoadSpriteAt(position, 0));
        if (isHairLayered && name == hairCategoryName) {
            // The back layer under the front one shows the whole hair style.
            SetChildSprite(*button, 1, LoadSpiltSpriteAt(position, 0)[1]);
            SetChildSprite(*button, 2, LoadSpriteAt(position, 0));
        }
    }
}

void DressUpSalonConroller::OpenGroup(int index) {
    SoundManager::Play("button");
    SceneObject& content = ItemSalon::ListContent(itemsListHolder);
    if (index == currentGroup && content.ChildCount() >= 1) ItemSalon::ShowAndScrollList(itemsListHolder);

    currentGroup = index;
    // Removal is deferred, so the old buttons still count as children until the frame ends.
    for (SceneObject* button : content.Children()) GetEngine().Destroy(*button);

    const std::string categoryName = ItemSalon::CategoryNameOfGroup(categoriesMappings, index);
    const bool isHair = categoryName == hairCategoryName;
    // The hair list offers no way to wear no hair: its first button puts on the first style.
    ItemController& noItem = ItemSalon::AddListButton(GetSceneObject(), itemTemplate, itemsListHolder, isHair ? 0 : -1);
    ItemSalon::ShowIcon(noItem, noItemSprite);
    ItemSalon::ShowLock(noItem, false);

    if (const std::optional<std::size_t> found = FindCategory(categories, categoryName)) {
        const Category& category = categories[*found];
        const int categoryPosition = static_cast<int>(*found);
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            const Item& item = category.items[position];
            const int itemPosition = static_cast<int>(position);
            ItemController& button = ItemSalon::AddListButton(GetSceneObject(), itemTemplate, itemsListHolder, item.index);
            ItemSalon::ShowIcon(button, LoadSpriteAt(categoryName, itemPosition));
            if (Image* back = button.secondaryContentIcon) {
                back->SetEnabled(isHair);
                back->GetSceneObject().SetActive(isHair);
                if (isHair) back->sprite = LoadSpiltSpriteAt(categoryPosition, itemPosition)[1];
            }
            ItemSalon::ShowLock(button, item.lockType == 1 && !ItemSalon::IsUnlockedByVideo(categoryName, itemPosition));
        }
    }
    ItemSalon::ShowAndScrollList(itemsListHolder);
}

void DressUpSalonConroller::CloseItemHolder() {
    SoundManager::Play("close");
    if (itemsListHolder) itemsListHolder->SetActive(false);
}

void DressUpSalonConroller::OpenNextGroupContainer() {
    SoundManager::Play("button");
    if (currentGroupHolder == 1) {
        PreloadScript::LoadThroughLoadingScene(GetEngine(), "FinalScreen");
    } else if (currentGroupHolder == 0) {
        if (group1) group1->SetActive(false);
        currentGroupHolder = 1;
        if (group2) group2->SetActive(true);
        SetGroup(1);
    }
}

void DressUpSalonConroller::OpenPreviousGroupContainer() {
    SoundManager::Play("button");
    if (currentGroupHolder == 1) {
        if (group2) group2->SetActive(false);
        currentGroupHolder = 0;
        if (group1) group1->SetActive(true);
        SetGroup(0);
    } else {
        ItemSalon::AskQuestion(GetEngine(), goToPreviousSceneDialog, StringTable::Get(previousStepQuestion));
    }
}

void DressUpSalonConroller::HomeButtonClick() { ItemSalon::AskQuestion(GetEngine(), leaveSceneDialog, StringTable::Get(goHomeQuestion)); }

void DressUpSalonConroller::ToggleMenuButtons() { MenuManager::ToggleMenuButtons(menuButtons); }

void DressUpSalonConroller::Reset() {
    SoundManager::Play("button");
    SetGroup(0);
    GlobalVariables& state = State();
    state.ResetGirlSettings();
    state.dress = usedDress;
    state.hat = usedhat;
    state.necklace = usedNecklace;
    SceneObject* figure = GetEngine().Find(girlFigurePath);
    auto* skin = figure ? figure->GetComponent<GirlSkinController>() : nullptr;
    if (!skin) throw EngineError(std::string("no GirlSkinController at ") + girlFigurePath + " to redraw the girl");
    skin->SetGirlClothes();
    // The redraw changes only sprites, and a reset leaves no skirt or corset: without this a
    // girl who wore a skirt would keep showing the skirt-and-shirt layers instead of her dress.
    if (DressUpLogic* logic = figure->GetComponent<DressUpLogic>()) logic->ShowSeparates(false);
}

void DressUpSalonConroller::ChangeAnchor() { ItemSalon::FitListToCanvas(GetEngine(), itemsListHolder); }

void DressUpSalonConroller::OnItemClick(int index) {
    SoundManager::Play("button");
    if (index != -1) {
        const int categoryPosition = OpenCategoryPosition();
        const Category& category = categories[static_cast<std::size_t>(categoryPosition)];
        const Item& item = ItemSalon::ItemAt(category, index);
        if (item.lockType == 1 && !ItemSalon::IsUnlockedByVideo(category.name, index)) {
            itemIndexToUnlock = index;
            if (AdManager* ads = ItemSalon::AdsIfShown()) ads->ShowRewardAd();
            return;
        }
        PutOn(categoryPosition, index);
    } else {
        TakeOff();
    }
    CloseItemHolder();
}

void DressUpSalonConroller::PutOn(int categoryPosition, int index) {
    const Category& category = categories[static_cast<std::size_t>(categoryPosition)];
    const Item& item = ItemSalon::ItemAt(category, index);
    GlobalVariables& state = State();
    // Every row loads its sprites first, so a sprite that cannot be loaded changes nothing.
    if (currentGroup == hairGroup) {
        const std::array<LoadedSprite, 2> layers = LoadSpiltSpriteAt(categoryPosition, index);
        DressUpLogic& girl = Girl(dressUpHolder);
        frontHair = layers[0];
        backHair = layers[1];
        girl.ChangeBackHair(backHair);
        girl.ChangeFrontHair(frontHair);
        state.frontHair = ItemSalon::ReferenceOf(category.name, item.textureName, item);
        state.backHair = ItemSalon::ReferenceOf(category.name, item.splitTextureName, item);
        SoundManager::Play("shout");
    } else if (currentGroup == dressGroup) {
        if (categoriesMappings.size() <= static_cast<std::size_t>(dressGroup)) {
            throw EngineError("the dress group has no category mapping");
        }
        LoadedSprite worn = LoadSpriteAt(categoriesMappings[dressGroup].categoryName, index);
        DressUpLogic& girl = Girl(dressUpHolder);
        dress = std::move(worn);
        state.dress = ItemSalon::ReferenceOf(category.name, item.textureName, item);
        SoundManager::Play("shout");
        SlotImage(girl.Character.corset).sprite = defaultEmptySprite;
        SlotImage(girl.Character.pants).sprite = defaultEmptySprite;
        state.skirt.clear();
        state.corrset.clear();
        girl.ChangeDress(dress);
    } else if (const OutfitSlot* slot = PlainWornSlotOf(currentGroup)) {
        const LoadedSprite left = LoadSpriteAt(categoryPosition, index);
        const LoadedSprite right = slot->changeRight ? LoadSymetricSpriteAt(categoryPosition, index) : std::nullopt;
        DressUpLogic& girl = Girl(dressUpHolder);
        state.*slot->reference = ItemSalon::ReferenceOf(category.name, item.textureName, item);
        SoundManager::Play("shout");
        if (slot->excludesDress) {
            SlotImage(girl.Character.dress).sprite = defaultEmptySprite;
            state.dress.clear();
        }
        (girl.*slot->change)(left);
        if (slot->changeRight) (girl.*slot->changeRight)(right);
    }
}

void DressUpSalonConroller::TakeOff() {
    if (currentGroup == hairGroup) {
        // The hair images stay: the hair list has no button that takes hair off.
        GlobalVariables& state = State();
        state.frontHair.clear();
        state.backHair.clear();
    } else if (currentGroup == dressGroup) {
        DressUpLogic& girl = Girl(dressUpHolder);
        dress = defaultEmptySprite;
        State().dress.clear();
        girl.ChangeDress(defaultEmptySprite);
    } else if (const OutfitSlot* slot = PlainWornSlotOf(currentGroup)) {
        DressUpLogic& girl = Girl(dressUpHolder);
        (State().*slot->reference).clear();
        (girl.*slot->change)(defaultEmptySprite);
        if (slot->changeRight) (girl.*slot->changeRight)(defaultEmptySprite);
    }
}

void DressUpSalonConroller::OnUnlockItemVideo() {
    if (!itemsListHolder || !itemsListHolder->IsActiveInHierarchy()) return;
    const Category& category = categories[static_cast<std::size_t>(OpenCategoryPosition())];
    State().UnlockVideoItem(category.name, itemIndexToUnlock);
    ItemSalon::HideLockOf(itemsListHolder, itemIndexToUnlock);
}

DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    return sprites.LoadSpriteAt(categoryIndex, itemIndex);
}

DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSpriteAt(std::string_view categoryName, int itemIndex) const {
    return sprites.LoadSpriteAt(categoryName, itemIndex);
}

DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSymetricSpriteAt(int categoryIndex, int itemIndex) const {
    return sprites.LoadSymetricSpriteAt(categoryIndex, itemIndex);
}

std::array<DressUpSalonConroller::LoadedSprite, 2> DressUpSalonConroller::LoadSpiltSpriteAt(int categoryIndex,
                                                                                          int itemIndex) const {
    return sprites.LoadSpiltSpriteAt(categoryIndex, itemIndex);
}

int DressUpSalonConroller::OpenCategoryPosition() const {
    if (categories.empty()) throw EngineError("the dress-up catalogue is empty");
    const bool isMapped = currentGroup >= 0 && static_cast<std::size_t>(currentGroup) < categoriesMappings.size();
    if (!isMapped) return 0;
    const std::string& name = categoriesMappings[static_cast<std::size_t>(currentGroup)].categoryName;
    return static_cast<int>(FindCategory(categories, name).value_or(0));
}

}  // namespace pelmora
