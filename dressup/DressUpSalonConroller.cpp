#include "dressup/DressUpSalonConroller.h"

#include "ads/AdManager.h"
#include "dressup/ChildPath.h"
#include "dressup/DressUpLogic.h"
#include "dressup/DressUpStructure.h"
#include "dressup/GirlSkinController.h"
#include "dressup/ItemController.h"
#include "dressup/ItemDefinitionsReader.h"
#include "dressup/ItemReference.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/PreloadScript.h"
#include "shell/SoundManager.h"

#include <algorithm>
#include <array>

namespace pelmora {
namespace {

constexpr int hairGroup = GroupNumber(DressUpGroup::Hair);
constexpr int dressGroup = GroupNumber(DressUpGroup::Dresses);
constexpr const char* previousStepQuestion = "您要回到上一步吗？.";
constexpr const char* goHomeQuestion = "您想要回到首页吗？";

GlobalVariables& State() {
    if (!GlobalVariables::Instance) throw EngineError("the dress-up salon needs the game state, and there is none");
    return *GlobalVariables::Instance;
}

// PutOn and TakeOff call this before they store anything, so a missing figure leaves the outfit
// state unchanged.
DressUpLogic& Girl(DressUpLogic* logic) {
    if (!logic) throw EngineError("the dress-up salon has no girl figure (dressUpHolder)");
    return *logic;
}

Image& SlotImage(Image* image) {
    if (!image) throw EngineError("the girl figure lacks an outfit slot image");
    return *image;
}

std::string Reference(const std::string& categoryName, const std::string& textureName, const Item& item) {
    return ItemReference{.categoryName = categoryName, .textureName = textureName, .position = item.localIndex}.Text();
}

const Item& ItemAt(const Category& category, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= category.items.size()) {
        throw EngineError("category \"" + category.name + "\" has no item " + std::to_string(index));
    }
    return category.items[static_cast<std::size_t>(index)];
}

bool IsUnlockedByVideo(const std::string& categoryName, int itemIndex) {
    const GlobalVariables* state = GlobalVariables::Instance;
    if (!state) return false;
    const auto& unlocks = state->listOfItemsUnlockedByVideo;
    return std::any_of(unlocks.begin(), unlocks.end(), [&](const ItemVideoUnlock& unlock) {
        return unlock.categoryName == categoryName && unlock.itemIndex == itemIndex;
    });
}

bool IsShowingAds() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->checkIsShowAds();
}

// A button without the expected child or Image stops the preview filling with an exception that
// names the button and child.
void SetChildSprite(SceneObject& button, int child, const ItemSpriteLoader::LoadedSprite& sprite) {
    SceneObject* holder = button.GetChild(child);
    Image* image = holder ? holder->GetComponent<Image>() : nullptr;
    if (!image) throw EngineError("group button " + button.Name() + " has no preview image at child " + std::to_string(child));
    image->sprite = sprite;
}

void SetRectSize(SceneObject& object, Vector2 size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) throw EngineError(object.Name() + " has no layout rectangle to fit");
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

}  // namespace

void DressUpSalonConroller::Start() {
    if (IsShowingAds()) AdManager::Instance()->LoadRewardAd();
    const GlobalVariables& state = State();
    usedDress = state.dress;
    usedhat = state.hat;
    usedNecklace = state.necklace;

    categories.clear();
    std::vector<std::string> wanted;
    for (const CategoryIndex& mapping : categoriesMappings) wanted.push_back(mapping.categoryName);
    LoadItemsDeffinitions(wanted);

    // Scheduled before the preview pictures, so a picture that fails to load cannot leave the
    // list unfitted.
    Invoke(&DressUpSalonConroller::ChangeAnchor, 0.1f);
    SetGroup(0);
}

void DressUpSalonConroller::LoadItemsDeffinitions(const std::optional<std::vector<std::string>>& wantedCategories) {
    if (!itemsDeffinitions) {
        // With an empty catalogue OpenGroup still works but lists only its first button.
        Log::Error("DressUpSalonConroller has no item definitions text; the catalogue stays empty");
        return;
    }
    // Called with a category name to get that category's locks. The configuration is loaded into
    // the shared state first, then the statuses are read from there, so the two steps cannot be
    // swapped.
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
    // Start fills only the first container; this one is filled when OpenNextGroupContainer shows
    // it.
    if (index == 1 && group2) SetPreviewPictures(*group2, dressUpContainers[1], false);
}

// Puts each group's first item on its button as a preview. Groups without a mapping, a catalogue
// category or a button are skipped, so a partly filled salon still opens.
void DressUpSalonConroller::SetPreviewPictures(SceneObject& container, const DressUpContainer& groups, bool isHairLayered) {
    const int firstGroup = GroupNumber(groups.firstGroup);
    for (int group = firstGroup; groups.Holds(group); ++group) {
        const bool isMapped = std::any_of(categoriesMappings.begin(), categoriesMappings.end(),
                                          [group](const CategoryIndex& mapping) { return mapping.index == group; });
        // Both tests are needed: the first asks whether some mapping carries this number, the
        // second keeps the lookup by position on the next line inside the list.
        if (!isMapped || static_cast<std::size_t>(group) >= categoriesMappings.size()) continue;
        const std::string& name = categoriesMappings[static_cast<std::size_t>(group)].categoryName;
        const std::optional<std::size_t> found = FindCategory(categories, name);
        // Buttons count from 0 within their container: if it starts at group 5, group 7 is its
        // child 2.
        SceneObject* button = container.GetChild(group - firstGroup);
        if (!found || !button) continue;
        const int position = static_cast<int>(*found);
        SetChildSprite(*button, 1, LoadSpriteAt(position, 0));
        // For hair, child 1 has just received the front picture; it is replaced by the back layer,
        // and the front goes to child 2.
        if (isHairLayered && name == hairCategoryName) {
            // The back layer under the front one shows the whole hair style.
            SetChildSprite(*button, 1, LoadSpiltSpriteAt(position, 0)[1]);
            SetChildSprite(*button, 2, LoadSpriteAt(position, 0));
        }
    }
}

void DressUpSalonConroller::OpenGroup(int index) {
    SoundManager::Play("button");
    SceneObject& content = ListContent();
    if (index == currentGroup && content.ChildCount() >= 1) ShowAndScrollList();

    currentGroup = index;
    // Removal is deferred, so the old buttons still count as children until the frame ends.
    for (SceneObject* button : content.Children()) GetEngine().Destroy(*button);

    const std::string categoryName = CategoryNameOfGroup(index);
    const bool isHair = categoryName == hairCategoryName;
    ItemController& noItemController = AddListButton(content);
    // The hair list offers no way to wear no hair: its first button puts on the first style.
    noItemController.index = isHair ? 0 : -1;
    if (noItemController.contentIcon) noItemController.contentIcon->sprite = noItemSprite;
    if (noItemController.lockIcon) noItemController.lockIcon->SetActive(false);

    if (const std::optional<std::size_t> found = FindCategory(categories, categoryName)) {
        const Category& category = categories[*found];
        const int categoryPosition = static_cast<int>(*found);
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            const Item& item = category.items[position];
            const int itemPosition = static_cast<int>(position);
            ItemController& controller = AddListButton(content);
            controller.index = item.index;
            if (controller.contentIcon) controller.contentIcon->sprite = LoadSpriteAt(categoryName, itemPosition);
            if (Image* back = controller.secondaryContentIcon) {
                back->SetEnabled(isHair);
                back->GetSceneObject().SetActive(isHair);
                if (isHair) back->sprite = LoadSpiltSpriteAt(categoryPosition, itemPosition)[1];
            }
            if (SceneObject* lock = controller.lockIcon) {
                const bool isLocked = item.lockType == 1 && !IsUnlockedByVideo(categoryName, itemPosition);
                lock->SetActive(isLocked);
                if (auto* lockImage = lock->GetComponent<Image>(); isLocked && lockImage) {
                    lockImage->sprite = controller.watchWideoIcon;
                }
            }
        }
    }
    ShowAndScrollList();
}

ItemController& DressUpSalonConroller::AddListButton(SceneObject& content) {
    if (!itemTemplate) throw EngineError("DressUpSalonConroller has no item button template");
    SceneObject& button = GetSceneObject().GetScene().Instantiate(itemTemplate, &content);
    auto* controller = button.GetComponent<ItemController>();
    if (!controller) {
        GetEngine().Destroy(button);
        throw EngineError("the item button template made no ItemController");
    }
    // The content's grid gives the button its place; only its scale must be reset.
    button.GetTransform().SetRotation(0.0f);
    button.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    controller->sceneController = &GetSceneObject();
    return *controller;
}

void DressUpSalonConroller::ShowAndScrollList() {
    itemsListHolder->SetActive(true);
    Transform& content = ListContent().GetTransform();
    const Vector3 position = content.LocalPosition();
    const float offset = static_cast<float>(ListContent().ChildCount()) * scrollPerButton;
    content.SetLocalPosition({position.x, position.y - offset, 0.0f});
}

// Only hides the list; its buttons and currentGroup stay as they are.
void DressUpSalonConroller::CloseItemHolder() {
    SoundManager::Play("close");
    if (itemsListHolder) itemsListHolder->SetActive(false);
}

// Steps from container 0 to container 1, and from there to the final screen. Any other value of
// currentGroupHolder only plays the sound.
void DressUpSalonConroller::OpenNextGroupContainer() {
    SoundManager::Play("button");
    if (currentGroupHolder == 1) {
        PreloadScript::LoadThroughLoadingScene(GetEngine(), "FinalScreen");
    } else if (currentGroupHolder == 0) {
        if (group1) group1->SetActive(false);
        currentGroupHolder = 1;
        if (group2) group2->SetActive(true);
        // The previews are loaded again on each switch.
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
        AskQuestion(goToPreviousSceneDialog, previousStepQuestion);
    }
}

void DressUpSalonConroller::HomeButtonClick() { AskQuestion(leaveSceneDialog, goHomeQuestion); }

void DressUpSalonConroller::AskQuestion(SceneObject* dialog, const std::string& question) {
    if (!dialog) throw EngineError("DressUpSalonConroller has no pop-up for \"" + question + "\"");
    SceneObject* textObject = ChildAtPath(*dialog, {1, 0, 1, 0, 0});
    Text* text = textObject ? textObject->GetComponent<Text>() : nullptr;
    if (!text) throw EngineError("pop-up " + dialog->Name() + " has no question text at child path 1/0/1/0/0");
    text->text = question;
    SceneObject* canvas = GetEngine().Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus) throw EngineError("no MenuManager on \"Canvas\" to show pop-up " + dialog->Name());
    menus->ShowPopUpMenu(*dialog);
}

void DressUpSalonConroller::ToggleMenuButtons() {
    SoundManager::Play("button");
    if (menuButtons) menuButtons->SetActive(!menuButtons->IsActiveInHierarchy());
}

// Restores the girl as she was on entry: the shared state is put right first, then the figure is
// redrawn.
void DressUpSalonConroller::Reset() {
    SoundManager::Play("button");
    // Renews the first container's previews without changing which container is visible.
    SetGroup(0);
    GlobalVariables& state = State();
    state.ResetGirlSettings();
    // These three follow ResetGirlSettings so that the reset cannot overwrite them.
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

void DressUpSalonConroller::ChangeAnchor() {
    SceneObject* canvas = GetEngine().Find("Canvas");
    auto* canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect || !itemsListHolder) return;
    const Vector2 screen = canvasRect->Size();
    if (SceneObject* parent = itemsListHolder->Parent()) SetRectSize(*parent, screen);
    const Vector2 listSize{screen.x, 0.88f * screen.y};
    SetRectSize(*itemsListHolder, listSize);
    if (SceneObject* viewport = itemsListHolder->GetChild(0)) {
        auto* viewportRect = viewport->GetComponent<RectTransform>();
        if (viewportRect) SetRectSize(*viewport, {viewportRect->Size().x, 0.89f * listSize.y});
    }
    if (SceneObject* popUps = canvas->Find("PopUps")) SetRectSize(*popUps, screen);
}

void DressUpSalonConroller::OnItemClick(int index) {
    SoundManager::Play("button");
    if (index != -1) {
        const int categoryPosition = OpenCategoryPosition();
        const Category& category = categories[static_cast<std::size_t>(categoryPosition)];
        const Item& item = ItemAt(category, index);
        if (item.lockType == 1 && !IsUnlockedByVideo(category.name, index)) {
            itemIndexToUnlock = index;
            if (IsShowingAds()) AdManager::Instance()->ShowRewardAd();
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
    const Item& item = ItemAt(category, index);
    GlobalVariables& state = State();
    // Every row loads its sprites first, so a sprite that cannot be loaded changes nothing.
    if (currentGroup == hairGroup) {
        const std::array<LoadedSprite, 2> layers = LoadSpiltSpriteAt(categoryPosition, index);
        DressUpLogic& girl = Girl(dressUpHolder);
        frontHair = layers[0];
        backHair = layers[1];
        girl.ChangeBackHair(backHair);
        girl.ChangeFrontHair(frontHair);
        state.frontHair = Reference(category.name, item.textureName, item);
        state.backHair = Reference(category.name, item.splitTextureName, item);
        SoundManager::Play("shout");
    } else if (currentGroup == dressGroup) {
        if (categoriesMappings.size() <= static_cast<std::size_t>(dressGroup)) {
            throw EngineError("the dress group has no category mapping");
        }
        LoadedSprite worn = LoadSpriteAt(categoriesMappings[dressGroup].categoryName, index);
        DressUpLogic& girl = Girl(dressUpHolder);
        dress = std::move(worn);
        state.dress = Reference(category.name, item.textureName, item);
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
        state.*slot->reference = Reference(category.name, item.textureName, item);
        SoundManager::Play("shout");
        if (slot->excludesDress) {
            SlotImage(girl.Character.dress).sprite = defaultEmptySprite;
            state.dress.clear();
        }
        (girl.*slot->change)(left);
        if (slot->changeRight) (girl.*slot->changeRight)(right);
    }
}

// Clears the stored reference and puts the empty sprite on the slot, both sides for a pair. A
// group with no slot is left alone.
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
    const std::vector<SceneObject*> buttons = ListContent().Children();
    // The first button takes the slot's item off and never carries a lock.
    for (std::size_t position = 1; position < buttons.size(); ++position) {
        // A list rebuilt this frame still holds its old buttons; hiding a lock on one of those
        // would leave the new button looking locked.
        if (buttons[position]->IsDestroyed()) continue;
        auto* controller = buttons[position]->GetComponent<ItemController>();
        if (!controller || controller->index != itemIndexToUnlock) continue;
        if (controller->lockIcon) controller->lockIcon->SetActive(false);
        break;
    }
}

// The index is a position in the catalogue, not a group number; PutOn gets it from
// OpenCategoryPosition.
DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    return sprites.LoadSpriteAt(categoryIndex, itemIndex);
}

DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSpriteAt(std::string_view categoryName, int itemIndex) const {
    return sprites.LoadSpriteAt(categoryName, itemIndex);
}

// PutOn uses this for the right side of paired garments.
DressUpSalonConroller::LoadedSprite DressUpSalonConroller::LoadSymetricSpriteAt(int categoryIndex, int itemIndex) const {
    return sprites.LoadSymetricSpriteAt(categoryIndex, itemIndex);
}

std::array<DressUpSalonConroller::LoadedSprite, 2> DressUpSalonConroller::LoadSpiltSpriteAt(int categoryIndex,
                                                                                          int itemIndex) const {
    return sprites.LoadSpiltSpriteAt(categoryIndex, itemIndex);
}

SceneObject& DressUpSalonConroller::ListContent() const {
    SceneObject* content = itemsListHolder ? ChildAtPath(*itemsListHolder, {0, 0}) : nullptr;
    if (!content) throw EngineError("the item list has no content at child 0 of its viewport (child 0)");
    return *content;
}

// Goes from the open group to a catalogue position by name, as the two orders may differ: if group
// 2 is mapped to a category stored at position 5, the result is 5. An unmapped group or unknown
// name gives 0, which is a valid position only because an empty catalogue has been refused first.
int DressUpSalonConroller::OpenCategoryPosition() const {
    if (categories.empty()) throw EngineError("the dress-up catalogue is empty");
    const bool isMapped = currentGroup >= 0 && static_cast<std::size_t>(currentGroup) < categoriesMappings.size();
    if (!isMapped) return 0;
    const std::string& name = categoriesMappings[static_cast<std::size_t>(currentGroup)].categoryName;
    return static_cast<int>(FindCategory(categories, name).value_or(0));
}

std::string DressUpSalonConroller::CategoryNameOfGroup(int group) const {
    const auto found = std::find_if(categoriesMappings.begin(), categoriesMappings.end(),
                                    [group](const CategoryIndex& mapping) { return mapping.index == group; });
    return found == categoriesMappings.end() ? std::string() : found->categoryName;
}

}  // namespace pelmora
