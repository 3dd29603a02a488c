#include "facepaint/FacePaintSalonController.h"

#include "ads/AdManager.h"
#include "dressup/ChildPath.h"
#include "dressup/ItemController.h"
#include "dressup/ItemReference.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "facepaint/FacePaintDefinitionsReader.h"
#include "paint/PaintSurface.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/PreloadScript.h"
#include "shell/SoundManager.h"
#include "spa/BrushController.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr int lastPage = 2;
constexpr int groupsPerPage = 4;
constexpr int groupCount = 11;

// A null object is skipped, so callers can pass scene fields that were left unassigned.
void SetShown(SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Accessory holders are interface images or world sprites on the girl.
void ShowSprite(SceneObject* holder, const std::optional<Sprite>& sprite) {
    // Both component kinds are tried on the same holder. An empty optional is assigned too, which
    // takes away the picture that was there.
    if (!holder) return;
    if (Image* image = holder->GetComponent<Image>()) image->sprite = sprite;
    if (SpriteRenderer* renderer = holder->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

GlobalVariables* GameState() {
    if (!GlobalVariables::Instance) Log::Error("FacePaintSalon: no GlobalVariables in this run");
    return GlobalVariables::Instance;
}

// The ad manager, when the gate lets ads through.
AdManager* AdsIfShown() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->checkIsShowAds() ? ads : nullptr;
}

// Pages count from 0 but the fields from 1, so page 2 is group3. A number outside the pages gives
// null, which SetGroup and SetShown both accept.
SceneObject* PageObject(const FacePaintSalonController& salon, int page) {
    switch (page) {
        case 0: return salon.group1;
        case 1: return salon.group2;
        case 2: return salon.group3;
        default: return nullptr;
    }
}

}  // namespace

void FacePaintSalonController::Start() {
    if (AdManager* ads = AdsIfShown()) ads->LoadRewardAd();
    categories = {};
    std::vector<std::string> wanted;
    wanted.reserve(categoriesMappings.size());
    for (const CategoryIndex& entry : categoriesMappings) wanted.push_back(entry.categoryName);
    LoadItemsDeffinitions(wanted);
    PrefetchItemPictures();
    SetFaceTexture(currentFaceMask);
    SetGroup(0);
    Invoke(&FacePaintSalonController::Blink, 2.0f);
    Invoke(&FacePaintSalonController::ChangeAnchor, 0.1f);
}

// Items may share a picture, so a path goes into the list only the first time it turns up. The
// search is linear, which makes the cost grow with the square of the number of pictures.
void FacePaintSalonController::PrefetchItemPictures() {
    std::vector<std::string> paths;
    for (const Category& category : categories) {
        for (const Item& item : category.items) {
            std::string path = FacePaintCatalogue::ResourcePath(category.name, item.textureName);
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
        }
    }
    itemPictures = std::make_unique<ImagePrefetch>(std::move(paths));
}

void FacePaintSalonController::LoadItemsDeffinitions(const std::vector<std::string>& wantedCategories) {
    if (!itemsDeffinitions) {
        Log::Error("FacePaintSalon: no item definitions assigned; the catalogue stays empty");
        return;
    }
    const FacePaintDefinitionsReader reader([](const std::string& category) {
        GlobalVariables* state = GameState();
        if (!state) return std::vector<int>{};
        state->LoadItemsLockConfiguration(category);
        return state->itemsLockStatuses;
    });
    std::vector<Category> read = reader.LoadItemsDeffinitions(*itemsDeffinitions, wantedCategories, texturesToExclude);
    categories.insert(categories.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

void FacePaintSalonController::SetGroup(int page) {
    SceneObject* pageObject = PageObject(*this, page);
    if (!pageObject) return;
    const FacePaintCatalogue catalogue = Catalogue();
    const int firstGroup = page * groupsPerPage;
    const int endGroup = std::min(firstGroup + groupsPerPage, groupCount);
    for (int group = firstGroup; group < endGroup; ++group) {
        const bool isMapped = std::any_of(categoriesMappings.begin(), categoriesMappings.end(),
                                          [group](const CategoryIndex& entry) { return entry.index == group; });
        if (!isMapped) continue;
        const std::optional<std::string> name = catalogue.CategoryNameAtPosition(group);
        const std::optional<std::size_t> categoryIndex = name ? FindCategory(categories, *name) : std::nullopt;
        if (!categoryIndex) continue;
        SceneObject* icon = ChildAtPath(*pageObject, {group % groupsPerPage, 1});
        if (!icon) {
            Log::Error("FacePaintSalon: group button " + std::to_string(group) + " has no icon");
            continue;
        }
        ShowSprite(icon, LoadSpriteAt(static_cast<int>(*categoryIndex), 0));
    }
}

void FacePaintSalonController::OpenGroup(int group) {
    SoundManager::Play("button");
    currentGroup = group;
    SceneObject* content = ListContent();
    if (!content) return;
    for (SceneObject* entry : content->Children()) GetEngine().Destroy(*entry);

    const std::string categoryName = Catalogue().CategoryNameOfGroup(group);
    AddListEntry(*content, -1, noItemSprite, false);
    if (const std::optional<std::size_t> found = FindCategory(categories, categoryName)) {
        const std::vector<Item>& items = categories[*found].items;
        for (std::size_t position = 0; position < items.size(); ++position) {
            const Item& item = items[position];
            const int itemIndex = static_cast<int>(position);
            const bool isLocked = item.lockType == 1 && !IsUnlockedByVideo(categoryName, itemIndex);
            AddListEntry(*content, item.index, LoadSpriteAt(categoryName, itemIndex), isLocked);
        }
    }
    itemsListHolder->SetActive(true);
    // Removal is deferred, so the old entries still count as children this frame.
    Transform& contentTransform = content->GetTransform();
    const Vector3 position = contentTransform.LocalPosition();
    contentTransform.SetLocalPosition(
        {position.x, position.y + static_cast<float>(content->ChildCount()) * listOffsetPerEntry, 0.0f});
}

SceneObject& FacePaintSalonController::AddListEntry(SceneObject& content, int index, const std::optional<Sprite>& icon,
                                                    bool isLocked) {
    SceneObject& entry = GetSceneObject().GetScene().Instantiate(itemTemplate);
    entry.GetTransform().SetPosition(itemsListHolder->GetTransform().Position());
    entry.GetTransform().SetRotation(0.0f);
    entry.SetParent(&content, true);
    entry.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ItemController* controller = entry.GetComponent<ItemController>();
    if (!controller) {
        Log::Error("FacePaintSalon: the item template carries no ItemController");
        return entry;
    }
    controller->index = index;
    if (controller->contentIcon) controller->contentIcon->sprite = icon;
    controller->sceneController = &GetSceneObject();
    if (controller->lockIcon) {
        controller->lockIcon->SetActive(isLocked);
        if (isLocked) ShowSprite(controller->lockIcon, controller->watchWideoIcon);
    }
    return entry;
}

void FacePaintSalonController::CloseItemHolder() {
    SetShown(itemsListHolder, false);
    SoundManager::Play("close");
}

void FacePaintSalonController::OpenNextGroupContainer() {
    SoundManager::Play("button");
    SetShown(brushHolder, false);
    // On page 2 there is nothing to turn to, so the face is saved and the scene changes;
    // currentGroupHolder stays as it is.
    if (currentGroupHolder >= lastPage) {
        // Copied before the scene change is requested, while the canvas is still there to be read.
        SaveCurrentFaceMask();
        PreloadScript::LoadThroughLoadingScene(GetEngine(), "DressUp");
        return;
    }
    // The old page must be hidden before the number moves, as both calls find their page through
    // currentGroupHolder. From page 0 this hides group1, steps to 1, shows group2 and fills the
    // icons of groups 4 to 7.
    SetShown(PageObject(*this, currentGroupHolder), false);
    ++currentGroupHolder;
    SetShown(PageObject(*this, currentGroupHolder), true);
    SetGroup(currentGroupHolder);
}

void FacePaintSalonController::OpenPreviousGroupContainer() {
    SoundManager::Play("button");
    SetShown(brushHolder, false);
    if (currentGroupHolder <= 0) {
        ShowDialog(goToPreviosSalonDialog);
        return;
    }
    SetShown(PageObject(*this, currentGroupHolder), false);
    --currentGroupHolder;
    SetShown(PageObject(*this, currentGroupHolder), true);
    SetGroup(currentGroupHolder);
}

void FacePaintSalonController::HomeButtonClick() { ShowDialog(leaveSceneDialog); }

void FacePaintSalonController::ShowDialog(SceneObject* dialog) {
    if (!dialog) return;
    if (SceneObject* textObject = ChildAtPath(*dialog, {1, 0, 1, 0, 0})) {
        if (Text* text = textObject->GetComponent<Text>()) text->text = dialogText;
    } else {
        Log::Error("FacePaintSalon: dialog " + dialog->Name() + " has no text at child path 1/0/1/0/0");
    }
    SceneObject* canvas = GetEngine().Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus) {
        Log::Error("FacePaintSalon: no MenuManager on Canvas to show " + dialog->Name());
        return;
    }
    menus->ShowPopUpMenu(*dialog);
}

void FacePaintSalonController::ToggleMenuButtons() {
    SoundManager::Play("button");
    if (menuButtons) menuButtons->SetActive(!menuButtons->IsActiveInHierarchy());
}

void FacePaintSalonController::Restart() {
    SoundManager::Play("button");
    SetShown(group2, false);
    SetShown(group3, false);
    SetShown(group1, true);
    SetGroup(0);
    currentGroupHolder = 0;
    currentGroup = -1;
    for (SceneObject* holder : {leftEarring, rightEarring, necklaceHolder, hatHolder}) ShowSprite(holder, defaultEmptySprite);
    if (GlobalVariables* state = GameState()) state->ResetGirlSettings();
    SetFaceTexture(defaultEmptyTexture);
    SetShown(brushHolder, false);
}

void FacePaintSalonController::ChangeAnchor() {
    SceneObject* canvas = GetEngine().Find("Canvas");
    RectTransform* canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    RectTransform* panel = itemsListHolder ? itemsListHolder->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect || !panel) return;
    const auto setSize = [](RectTransform& rect, Vector2 size) {
        rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
        rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
    };
    const Vector2 screen = canvasRect->Size();
    if (SceneObject* parent = itemsListHolder->Parent()) {
        if (RectTransform* parentRect = parent->GetComponent<RectTransform>()) setSize(*parentRect, screen);
    }
    setSize(*panel, {screen.x, 0.88f * screen.y});
    if (SceneObject* view = itemsListHolder->GetChild(0)) {
        if (RectTransform* viewRect = view->GetComponent<RectTransform>()) {
            setSize(*viewRect, {viewRect->Size().x, 0.89f * panel->Size().y});
        }
    }
    if (SceneObject* popUps = canvas->Find("PopUps")) {
        if (RectTransform* popUpsRect = popUps->GetComponent<RectTransform>()) setSize(*popUpsRect, screen);
    }
}

void FacePaintSalonController::Blink() {
    if (canBlink) {
        const bool opening = eyesShut;
        ShowEyes(opening);
        eyesShut = !opening;
    }
    const float delay = eyesShut ? 0.5f : std::uniform_real_distribution<float>(2.0f, 5.0f)(blinkTimer);
    Invoke(&FacePaintSalonController::Blink, delay);
}

void FacePaintSalonController::OnItemClick(int index) {
    Log::Info("ON ITEM CLICK RECIVED FOR " + std::to_string(index));
    SoundManager::Play("button");
    if (index != -1) {
        const FacePaintCatalogue catalogue = Catalogue();
        const int categoryIndex = catalogue.MapToCategoryIndex(currentGroup);
        Log::Info("CURRENT GROUP " + std::to_string(currentGroup) + "its category no " + std::to_string(categoryIndex) +
                  " item index is " + std::to_string(index));
        const Item* item = catalogue.ItemAt(categoryIndex, index);
        if (!item) {
            Log::Error("FacePaintSalon: group " + std::to_string(currentGroup) + " has no item " + std::to_string(index));
            CloseItemHolder();
            return;
        }
        const std::string videoCategory = catalogue.VideoCategoryName(currentGroup).value_or(std::string());
        if (item->lockType == 1 && !IsUnlockedByVideo(videoCategory, index)) {
            itemIndexToUnlock = index;
            categoryToUnlock = videoCategory;
            if (AdManager* ads = AdsIfShown()) ads->ShowRewardAd();
            return;
        }
    }
    const auto group = static_cast<unsigned>(currentGroup);
    if (group <= lastDesignGroup) {
        ApplyDesign(index);
    } else if (currentGroup == earringGroup || currentGroup == necklaceGroup) {
        ApplyAccessory(currentGroup, index);
    }
    CloseItemHolder();
}

void FacePaintSalonController::ApplyDesign(int index) {
    if (index == -1) {
        SetShown(brushHolder, false);
        SetFaceTexture(defaultEmptyTexture);
    } else {
        const int categoryIndex = MapToCategoryIndex(currentGroup);
        const Item& item = *Catalogue().ItemAt(categoryIndex, index);
        const std::string path =
            FacePaintCatalogue::ResourcePath(categories[static_cast<std::size_t>(categoryIndex)].name, item.textureName);
        Log::Info("Current path " + path);
        std::shared_ptr<Texture> design = Resources::LoadTexture(path);
        if (!design) Log::Error("TEX IS NULL!");
        currentFaceMask = std::move(design);
        SetShown(brushHolder, true);
        if (isTutorial) {
            SetShown(tutorialHolder, true);
            if (Animator* animator = tutorialHolder ? tutorialHolder->GetComponent<Animator>() : nullptr) {
                animator->Play(tutorialState);
            }
            SetShown(blockInteractionObject, true);
        }
    }
    SceneObject* tool = brushHolder ? brushHolder->GetChild(0) : nullptr;
    BrushController* brush = tool ? tool->GetComponent<BrushController>() : nullptr;
    if (!brush) {
        Log::Error("FacePaintSalon: the brush holder's child 0 carries no BrushController");
        return;
    }
    brush->brush = currentFaceMask;
    brush->targetDrawTexture = currentFaceMask;
    // Without a pattern the brush would paint its transparent colour and wipe the face under
    // it; with no size it paints nothing until a design loads.
    brush->brushSize = currentFaceMask ? designBrushSize : 0;
    if (!currentFaceMask) Log::Warning("FacePaintSalon: the brush has no design and paints nothing");
}

void FacePaintSalonController::ApplyAccessory(int group, int index) {
    const bool isEarring = group == earringGroup;
    std::optional<Sprite>& current = isEarring ? currentEarring : currentNecklace;
    GlobalVariables* state = GameState();
    std::string reference;
    if (index == -1) {
        current = defaultEmptySprite;
    } else {
        const int categoryIndex = MapToCategoryIndex(group);
        const Item& item = *Catalogue().ItemAt(categoryIndex, index);
        current = LoadSpriteAt(categoryIndex, index);
        reference = ItemReference{.categoryName = categories[static_cast<std::size_t>(categoryIndex)].name,
                                  .textureName = item.textureName,
                                  .position = item.localIndex}
                        .Text();
        SoundManager::Play("shout");
    }
    if (state) (isEarring ? state->earrring : state->necklace) = reference;
    if (isEarring) {
        ShowSprite(leftEarring, current);
        ShowSprite(rightEarring, current);
    } else {
        ShowSprite(necklaceHolder, current);
    }
    HideToolHints();
}

// Unlike OnToolDeselection this leaves isTutorial set, so an unfinished tutorial shows again with
// the next design.
void FacePaintSalonController::HideToolHints() {
    SetShown(brushHolder, false);
    SetShown(tutorialHolder, false);
    SetShown(blockInteractionObject, false);
}

void FacePaintSalonController::OnToolDeselection() {
    if (!isTutorial) return;
    isTutorial = false;
    SetShown(tutorialHolder, false);
    SetShown(blockInteractionObject, false);
}

void FacePaintSalonController::OnBrushHeld() {
    // Cleared so that a Blink falling due during painting does not open the eyes.
    canBlink = false;
    ShowEyes(false);
}

// Opens the eyes even if a blink was under way. In that case eyesShut is still true, so the next
// Blink sets them open once more and the rhythm carries on from there.
void FacePaintSalonController::OnBrushReleased() {
    ShowEyes(true);
    canBlink = true;
}

// Each closed eye is the opposite of its open one, so both never show together. eyesShut is not
// touched; it belongs to Blink.
void FacePaintSalonController::ShowEyes(bool isOpen) {
    SetShown(eyeOpenLeft, isOpen);
    SetShown(eyeOpenRight, isOpen);
    SetShown(eyeClosedLeft, !isOpen);
    SetShown(eyeClosedRight, !isOpen);
}

void FacePaintSalonController::SaveCurrentFaceMask() {
    PaintSurface* surface = FaceSurface();
    GlobalVariables* state = GameState();
    if (!surface || !state) return;
    const std::span<const std::uint8_t> pixels = surface->PixelBuffer();
    state->faceMask.assign(pixels.begin(), pixels.end());
}

void FacePaintSalonController::OnUnlockItemVideo() {
    if (!itemsListHolder || !itemsListHolder->IsActiveInHierarchy()) return;
    // The same category the tap's lock check looked the item up in, or the unlock would never be
    // found and the item would ask for a video forever; a restart while the video played leaves
    // currentGroup without a group, and the reward must not be lost to it.
    const std::optional<std::string> categoryName =
        categoryToUnlock.empty() ? Catalogue().VideoCategoryName(currentGroup) : std::optional<std::string>(categoryToUnlock);
    GlobalVariables* state = GameState();
    if (!categoryName || !state) return;
    state->UnlockVideoItem(*categoryName, itemIndexToUnlock);
    SceneObject* content = ListContent();
    if (!content) return;
    const std::vector<SceneObject*> entries = content->Children();
    for (std::size_t position = 1; position < entries.size(); ++position) {
        if (entries[position]->IsDestroyed()) continue;
        ItemController* entry = entries[position]->GetComponent<ItemController>();
        if (!entry || entry->index != itemIndexToUnlock) continue;
        SetShown(entry->lockIcon, false);
        break;
    }
}

// The catalogue view is built anew for each call from the current categories and mappings, so
// there is no stored copy to refresh after a load.
int FacePaintSalonController::MapToCategoryIndex(int ind) const { return Catalogue().MapToCategoryIndex(ind); }

std::optional<Sprite> FacePaintSalonController::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    return Catalogue().LoadSpriteAt(categoryIndex, itemIndex);
}

std::optional<Sprite> FacePaintSalonController::LoadSpriteAt(const std::string& categoryName, int itemIndex) const {
    return Catalogue().LoadSpriteAt(categoryName, itemIndex);
}

PaintSurface* FacePaintSalonController::FaceSurface() const {
    PaintSurface* surface = faceMaskHolder ? faceMaskHolder->GetComponent<PaintSurface>() : nullptr;
    if (!surface) Log::Error("FacePaintSalon: faceMaskHolder carries no PaintSurface");
    return surface;
}

SceneObject* FacePaintSalonController::ListContent() const {
    SceneObject* content = itemsListHolder ? ChildAtPath(*itemsListHolder, {0, 0}) : nullptr;
    if (!content) Log::Error("FacePaintSalon: the item list has no content object at child 0 of child 0");
    return content;
}

bool FacePaintSalonController::IsUnlockedByVideo(const std::string& categoryName, int itemIndex) const {
    const GlobalVariables* state = GlobalVariables::Instance;
    if (!state) return false;
    const std::vector<ItemVideoUnlock>& unlocked = state->listOfItemsUnlockedByVideo;
    return std::any_of(unlocked.begin(), unlocked.end(), [&](const ItemVideoUnlock& unlock) {
        return unlock.categoryName == categoryName && unlock.itemIndex == itemIndex;
    });
}

void FacePaintSalonController::SetFaceTexture(const std::shared_ptr<Texture>& texture) {
    PaintSurface* surface = FaceSurface();
    if (!surface) return;
    if (!texture) {
        Log::Error("FacePaintSalon: no face texture to show; the canvas keeps what it has");
        return;
    }
    surface->SetDrawingTexture(texture);
}

}  // namespace pelmora
