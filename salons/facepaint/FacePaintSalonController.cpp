#include "salons/facepaint/FacePaintSalonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "kit/BrushController.h"
#include "kit/ChildPath.h"
#include "kit/ItemController.h"
#include "kit/ItemSalon.h"
#include "kit/MenuManager.h"
#include "kit/PreloadScript.h"
#include "kit/TouchReward.h"
#include "platform/paint/PaintSurface.h"
#include "rules/AdManager.h"
#include "rules/GlobalVariables.h"
#include "rules/SalonLine.h"
#include "rules/ItemSpriteLoader.h"
#include "rules/SoundManager.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"
#include "salons/facepaint/FacePaintStructure.h"

#include <algorithm>
#include <random>

namespace pelmora {
namespace {

constexpr int lastPage = static_cast<int>(facePaintPages.size()) - 1;

void SetShown(SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Accessory holders are interface images or world sprites on the girl.
void ShowSprite(SceneObject* holder, const std::optional<Sprite>& sprite) {
    if (!holder) return;
    if (Image* image = holder->GetComponent<Image>()) image->sprite = sprite;
    if (SpriteRenderer* renderer = holder->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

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
    if (AdManager* ads = ItemSalon::AdsIfShown()) ads->LoadRewardAd();
    categories = {};
    LoadItemsDeffinitions(ItemSalon::WantedCategories(categoriesMappings));
    PrefetchItemPictures();
    SetFaceTexture(currentFaceMask);
    SetGroup(0);
    ShowWornAccessories();
    Invoke(&FacePaintSalonController::Blink, 2.0f);
    Invoke(&FacePaintSalonController::ChangeAnchor, 0.1f);
}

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
    const FacePaintDefinitionsReader reader(ItemSalon::LoadLockStatuses);
    std::vector<Category> read =
        reader.LoadItemsDeffinitions(*itemsDeffinitions, wantedCategories, texturesToExclude, itemsDeffinitionsName);
    categories.insert(categories.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    ItemSalon::ReportEmptyGroups(categoriesMappings, categories, categoriesMappingsName, itemsDeffinitionsName);
}

void FacePaintSalonController::SetGroup(int page) {
    SceneObject* pageObject = PageObject(*this, page);
    const std::optional<FacePaintPage> groups = FacePaintPageOf(page);
    if (!pageObject || !groups) return;
    ItemSalon::WalkPreviews(
        categoriesMappings, categories, groups->firstGroup, groups->lastGroup,
        [&](int group, int categoryPosition, const std::string&) {
            SceneObject* icon = ChildAtPath(*pageObject, {groups->ButtonOf(group), 1});
            if (!icon) {
                throw EngineError("face-paint group button " + std::to_string(group) + " has no icon at child 1");
            }
            ShowSprite(icon, LoadSpriteAt(categoryPosition, 0));
        });
}

void FacePaintSalonController::OpenGroup(int group) {
    SoundManager::Play("button");
    currentGroup = group;
    const std::string categoryName = Catalogue().CategoryNameOfGroup(group);
    const std::optional<std::size_t> found = FindCategory(categories, categoryName);
    ItemSalon::FillList(GetEngine(), {.salon = GetSceneObject(),
                                      .itemTemplate = itemTemplate,
                                      .itemsListHolder = itemsListHolder,
                                      .noItemSprite = noItemSprite,
                                      .categoryName = categoryName,
                                      .category = found ? &categories[*found] : nullptr,
                                      .iconOf = [&](int position) { return LoadSpriteAt(categoryName, position); }});
}

void FacePaintSalonController::CloseItemHolder() {
    SetShown(itemsListHolder, false);
    SoundManager::Play("close");
}

void FacePaintSalonController::OpenNextGroupContainer() {
    SoundManager::Play("button");
    SetShown(brushHolder, false);
    ItemSalon::NextPage(Pages(), [this] {
        SaveCurrentFaceMask();
        PreloadScript::LoadThroughLoadingScene(GetEngine(), std::string(salonLine::facePaint.next));
    });
}

void FacePaintSalonController::OpenPreviousGroupContainer() {
    SoundManager::Play("button");
    SetShown(brushHolder, false);
    ItemSalon::PreviousPage(Pages(), [this] {
        ItemSalon::AskQuestion(GetEngine(), goToPreviosSalonDialog, StringTable::Get(previousSalonQuestion));
    });
}

ItemSalon::GroupPages FacePaintSalonController::Pages() {
    return {.current = currentGroupHolder,
            .last = lastPage,
            .pageObject = [this](int page) { return PageObject(*this, page); },
            .showPreviews = [this](int page) { SetGroup(page); }};
}

void FacePaintSalonController::HomeButtonClick() { ItemSalon::AskQuestion(GetEngine(), leaveSceneDialog, StringTable::Get(homeQuestion)); }

void FacePaintSalonController::ToggleMenuButtons() { MenuManager::ToggleMenuButtons(menuButtons); }

void FacePaintSalonController::Restart() {
    SoundManager::Play("button");
    SetShown(group2, false);
    SetShown(group3, false);
    SetShown(group1, true);
    SetGroup(0);
    currentGroupHolder = 0;
    currentGroup = -1;
    for (SceneObject* holder : {leftEarring, rightEarring, necklaceHolder, hatHolder}) ShowSprite(holder, defaultEmptySprite);
    ItemSalon::GameState().ResetGirlSettings();
    SetFaceTexture(defaultEmptyTexture);
    SetShown(brushHolder, false);
}

void FacePaintSalonController::ChangeAnchor() { ItemSalon::FitListToCanvas(GetEngine(), itemsListHolder); }

void FacePaintSalonController::Blink() {
    Invoke(&FacePaintSalonController::Blink,
           BlinkStep(GetEngine().Random(), 0.5f, [this](bool shut) { ShowEyes(!shut); }));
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
        if (!item) throw EngineError("face-paint group " + std::to_string(currentGroup) + " has no item " + std::to_string(index));
        const std::string videoCategory = catalogue.VideoCategoryName(currentGroup).value_or(std::string());
        if (item->lockType == 1 && !ItemSalon::IsUnlockedByVideo(videoCategory, index)) {
            itemIndexToUnlock = index;
            categoryToUnlock = videoCategory;
            if (AdManager* ads = ItemSalon::AdsIfShown()) ads->ShowRewardAd();
            return;
        }
    }
    switch (KindOf(currentGroup)) {
        case FacePaintGroupKind::Design: ApplyDesign(index); break;
        case FacePaintGroupKind::Earrings:
        case FacePaintGroupKind::Necklaces: ApplyAccessory(currentGroup, index); break;
        case FacePaintGroupKind::Spare: break;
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
    if (!brush) throw EngineError("the face-paint brush holder's child 0 carries no BrushController");
    brush->brush = currentFaceMask;
    brush->targetDrawTexture = currentFaceMask;
    // Without a pattern the brush would paint its transparent colour and wipe the face under
    // it; with no size it paints nothing until a design loads.
    brush->brushSize = currentFaceMask ? designBrushSize : 0;
    if (!currentFaceMask) Log::Warning("FacePaintSalon: the brush has no design and paints nothing");
}

void FacePaintSalonController::ApplyAccessory(int group, int index) {
    const bool isEarring = KindOf(group) == FacePaintGroupKind::Earrings;
    std::optional<Sprite>& current = isEarring ? currentEarring : currentNecklace;
    GlobalVariables& state = ItemSalon::GameState();
    std::string reference;
    if (index == -1) {
        current = defaultEmptySprite;
    } else {
        const int categoryIndex = MapToCategoryIndex(group);
        const Item& item = *Catalogue().ItemAt(categoryIndex, index);
        current = LoadSpriteAt(categoryIndex, index);
        reference = ItemSalon::ReferenceOf(categories[static_cast<std::size_t>(categoryIndex)].name, item.textureName, item);
        SoundManager::Play("shout");
    }
    (isEarring ? state.earrring : state.necklace) = reference;
    if (isEarring) {
        ShowSprite(leftEarring, current);
        ShowSprite(rightEarring, current);
    } else {
        ShowSprite(necklaceHolder, current);
    }
    SceneObject* shown = isEarring ? leftEarring : necklaceHolder;
    if (index != -1 && shown) TouchReward::ItemOn(*shown);
    HideToolHints();
}

void FacePaintSalonController::ShowWornAccessories() {
    const GlobalVariables& state = ItemSalon::GameState();
    const auto worn = [](const std::string& reference) -> std::optional<Sprite> {
        try {
            return ItemSpriteLoader::LoadReferencedSprite(reference);
        } catch (const EngineError& error) {
            Log::Error("FacePaintSalon: the worn " + reference + " cannot be shown: " + error.what());
            return std::nullopt;
        }
    };
    if (!state.earrring.empty()) {
        currentEarring = worn(state.earrring);
        ShowSprite(leftEarring, currentEarring);
        ShowSprite(rightEarring, currentEarring);
    }
    if (!state.necklace.empty()) {
        currentNecklace = worn(state.necklace);
        ShowSprite(necklaceHolder, currentNecklace);
    }
}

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
    canBlink = false;
    ShowEyes(false);
}

void FacePaintSalonController::OnBrushReleased() {
    ShowEyes(true);
    canBlink = true;
    if (currentFaceMask && faceMaskHolder) TouchReward::ItemOn(*faceMaskHolder);
}

void FacePaintSalonController::ShowEyes(bool isOpen) {
    SetShown(eyeOpenLeft, isOpen);
    SetShown(eyeOpenRight, isOpen);
    SetShown(eyeClosedLeft, !isOpen);
    SetShown(eyeClosedRight, !isOpen);
}

void FacePaintSalonController::SaveCurrentFaceMask() {
    const std::span<const std::uint8_t> pixels = PaintedFace().PixelBuffer();
    ItemSalon::GameState().faceMask.assign(pixels.begin(), pixels.end());
}

void FacePaintSalonController::OnUnlockItemVideo() {
    if (!itemsListHolder || !itemsListHolder->IsActiveInHierarchy()) return;
    // The same category the tap's lock check looked the item up in, or the unlock would never be
    // found and the item would ask for a video forever; a restart while the video played leaves
    // currentGroup without a group, and the reward must not be lost to it.
    const std::optional<std::string> categoryName =
        categoryToUnlock.empty() ? Catalogue().VideoCategoryName(currentGroup) : std::optional<std::string>(categoryToUnlock);
    if (!categoryName) return;
    ItemSalon::GameState().UnlockVideoItem(*categoryName, itemIndexToUnlock);
    ItemSalon::HideLockOf(itemsListHolder, itemIndexToUnlock);
}

int FacePaintSalonController::MapToCategoryIndex(int ind) const { return Catalogue().MapToCategoryIndex(ind); }

std::optional<Sprite> FacePaintSalonController::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    return Catalogue().LoadSpriteAt(categoryIndex, itemIndex);
}

std::optional<Sprite> FacePaintSalonController::LoadSpriteAt(const std::string& categoryName, int itemIndex) const {
    return Catalogue().LoadSpriteAt(categoryName, itemIndex);
}

PaintSurface* FacePaintSalonController::FaceSurface() const {
    return faceMaskHolder ? faceMaskHolder->GetComponent<PaintSurface>() : nullptr;
}

PaintSurface& FacePaintSalonController::PaintedFace() const {
    PaintSurface* surface = FaceSurface();
    if (!surface) throw EngineError("the face-paint salon's faceMaskHolder carries no PaintSurface");
    return *surface;
}

void FacePaintSalonController::SetFaceTexture(const std::shared_ptr<Texture>& texture) {
    PaintSurface* surface = &PaintedFace();
    if (!texture) {
        Log::Error("FacePaintSalon: no face texture to show; the canvas keeps what it has");
        return;
    }
    surface->SetDrawingTexture(texture);
}

}  // namespace pelmora
