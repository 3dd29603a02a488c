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
#include "kit/TouchReward.h"
#include "rules/AdManager.h"
#include "rules/GlobalVariables.h"
#include "rules/ItemDefinitionsReader.h"
#include "rules/SalonLine.h"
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

// Sparkles where the item went on, and her pleasure.
void CheerAt(DressUpLogic& girl, Image* slot) { TouchReward::ItemOn(slot ? slot->GetSceneObject() : girl.GetSceneObject()); }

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
    const ItemDefinitionsReader reader(ItemSalon::LoadLockStatuses);
    categories = reader.LoadItemsDeffinitions(*itemsDeffinitions, wantedCategories, itemsDeffinitionsName);
    ItemSalon::ReportEmptyGroups(categoriesMappings, categories, categoriesMappingsName, itemsDeffinitionsName);
}

void DressUpSalonConroller::SetGroup(int index) {
    // Only the first container's buttons have a second preview layer for a hair style.
    if (index == 0 && group1) SetPreviewPictures(*group1, dressUpContainers[0], true);
    if (index == 1 && group2) SetPreviewPictures(*group2, dressUpContainers[1], false);
}

void DressUpSalonConroller::SetPreviewPictures(SceneObject& container, const DressUpContainer& groups, bool isHairLayered) {
    const int firstGroup = GroupNumber(groups.firstGroup);
    ItemSalon::WalkPreviews(categoriesMappings, categories, firstGroup, GroupNumber(groups.lastGroup),
                            [&](int group, int position, const std::string& name) {
                                SceneObject* button = container.GetChild(group - firstGroup);
                                if (!button) return;
                                SetChildSprite(*button, 1, LoadSpriteAt(position, 0));
                                if (isHairLayered && name == hairCategoryName) {
                                    // The back layer under the front one shows the whole hair style.
                                    SetChildSprite(*button, 1, LoadSpiltSpriteAt(position, 0)[1]);
                                    SetChildSprite(*button, 2, LoadSpriteAt(position, 0));
                                }
                            });
}

void DressUpSalonConroller::OpenGroup(int index) {
    SoundManager::Play("button");
    SceneObject& content = ItemSalon::ListContent(itemsListHolder);
    if (index == currentGroup && content.ChildCount() >= 1) ItemSalon::ShowAndScrollList(itemsListHolder);

    currentGroup = index;
    const std::string categoryName = ItemSalon::CategoryNameOfGroup(categoriesMappings, index);
    const bool isHair = categoryName == hairCategoryName;
    const std::optional<std::size_t> found = FindCategory(categories, categoryName);
    const int categoryPosition = found ? static_cast<int>(*found) : -1;
    ItemSalon::FillList(GetEngine(),
                        {.salon = GetSceneObject(),
                         .itemTemplate = itemTemplate,
                         .itemsListHolder = itemsListHolder,
                         .noItemSprite = noItemSprite,
                         .categoryName = categoryName,
                         .category = found ? &categories[*found] : nullptr,
                         .iconOf = [&](int position) { return LoadSpriteAt(categoryName, position); },
                         .decorate =
                             [&](ItemController& button, int position) {
                                 Image* back = button.secondaryContentIcon;
                                 if (!back) return;
                                 back->SetEnabled(isHair);
                                 back->GetSceneObject().SetActive(isHair);
                                 if (isHair) back->sprite = LoadSpiltSpriteAt(categoryPosition, position)[1];
                             }});
}

void DressUpSalonConroller::CloseItemHolder() {
    SoundManager::Play("close");
    if (itemsListHolder) itemsListHolder->SetActive(false);
}

ItemSalon::GroupPages DressUpSalonConroller::Pages() {
    return {.current = currentGroupHolder,
            .last = static_cast<int>(dressUpContainers.size()) - 1,
            .pageObject = [this](int page) { return page == 0 ? group1 : group2; },
            .showPreviews = [this](int page) { SetGroup(page); }};
}

void DressUpSalonConroller::OpenNextGroupContainer() {
    SoundManager::Play("button");
    ItemSalon::NextPage(
        Pages(), [this] { PreloadScript::LoadThroughLoadingScene(GetEngine(), std::string(salonLine::dressUp.next)); });
}

void DressUpSalonConroller::OpenPreviousGroupContainer() {
    SoundManager::Play("button");
    ItemSalon::PreviousPage(Pages(), [this] {
        ItemSalon::AskQuestion(GetEngine(), goToPreviousSceneDialog, StringTable::Get(previousStepQuestion));
    });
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
        CheerAt(girl, girl.Character.frontHair);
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
        CheerAt(girl, girl.Character.dress);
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
        CheerAt(girl, girl.Character.*slot->first);
    }
}

void DressUpSalonConroller::TakeOff() {
    if (currentGroup == hairGroup) {
        // No hair style chosen is her own hair, which the later scenes show for empty references.
        DressUpLogic& girl = Girl(dressUpHolder);
        const auto* skin = girl.GetComponent<GirlSkinController>();
        if (!skin) throw EngineError("the girl figure has no GirlSkinController with her own hair");
        frontHair = skin->defaultHairFront;
        backHair = skin->defaultHairBack;
        girl.ChangeBackHair(backHair);
        girl.ChangeFrontHair(frontHair);
        GlobalVariables& state = State();
        state.frontHair.clear();
        state.backHair.clear();
        SoundManager::Play("shout");
        CheerAt(girl, girl.Character.frontHair);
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
