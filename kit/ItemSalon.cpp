#include "kit/ItemSalon.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "kit/ChildPath.h"
#include "kit/ItemController.h"
#include "kit/MenuManager.h"
#include "rules/AdManager.h"
#include "rules/GlobalVariables.h"
#include "rules/ItemReference.h"
#include "rules/TextFields.h"

#include <algorithm>

namespace pelmora {
namespace {

void SetRectSize(SceneObject& object, Vector2 size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) throw EngineError(object.Name() + " has no layout rectangle to fit");
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

}  // namespace

std::vector<std::string> ItemSalon::WantedCategories(const std::vector<CategoryIndex>& mappings) {
    std::vector<std::string> wanted;
    wanted.reserve(mappings.size());
    for (const CategoryIndex& mapping : mappings) wanted.push_back(mapping.categoryName);
    return wanted;
}

void ItemSalon::ReportEmptyGroups(const std::vector<CategoryIndex>& mappings, const std::vector<Category>& categories,
                                  std::string_view mappingsName, std::string_view catalogueName) {
    for (const CategoryIndex& mapping : mappings) {
        const std::optional<std::size_t> found = FindCategory(categories, mapping.categoryName);
        if (found && !categories[*found].items.empty()) continue;
        Log::Warning(std::string(mappingsName) + ": group " + std::to_string(mapping.index) + " names category " +
                     QuoteForLog(mapping.categoryName) + ", of which " + std::string(catalogueName) +
                     (found ? " holds no item" : " has no section") + "; the group stays empty");
    }
}

std::string ItemSalon::CategoryNameOfGroup(const std::vector<CategoryIndex>& mappings, int group) {
    const auto found =
        std::find_if(mappings.begin(), mappings.end(), [group](const CategoryIndex& mapping) { return mapping.index == group; });
    return found == mappings.end() ? std::string() : found->categoryName;
}

std::vector<int> ItemSalon::LoadLockStatuses(const std::string& categoryName) {
    GlobalVariables& state = GameState();
    state.LoadItemsLockConfiguration(categoryName);
    return state.itemsLockStatuses;
}

void ItemSalon::WalkPreviews(
    const std::vector<CategoryIndex>& mappings, const std::vector<Category>& categories, int firstGroup, int lastGroup,
    const std::function<void(int group, int categoryPosition, const std::string& name)>& show) {
    for (int group = firstGroup; group <= lastGroup; ++group) {
        const bool isMapped = std::any_of(mappings.begin(), mappings.end(),
                                          [group](const CategoryIndex& mapping) { return mapping.index == group; });
        if (!isMapped || static_cast<std::size_t>(group) >= mappings.size()) continue;
        const std::string& name = mappings[static_cast<std::size_t>(group)].categoryName;
        const std::optional<std::size_t> found = FindCategory(categories, name);
        if (found) show(group, static_cast<int>(*found), name);
    }
}

void ItemSalon::FillList(Engine& engine, const ListFill& fill) {
    SceneObject& content = ListContent(fill.itemsListHolder);
    // Removal is deferred, so the old buttons still count as children until the frame ends.
    for (SceneObject* button : content.Children()) engine.Destroy(*button);

    ItemController& noItem = AddListButton(fill.salon, fill.itemTemplate, fill.itemsListHolder, -1);
    ShowIcon(noItem, fill.noItemSprite);
    ShowLock(noItem, false);
    if (fill.category != nullptr) {
        for (std::size_t index = 0; index < fill.category->items.size(); ++index) {
            const Item& item = fill.category->items[index];
            const int position = static_cast<int>(index);
            ItemController& button = AddListButton(fill.salon, fill.itemTemplate, fill.itemsListHolder, item.index);
            ShowIcon(button, fill.iconOf(position));
            if (fill.decorate) fill.decorate(button, position);
            ShowLock(button, item.lockType == 1 && !IsUnlockedByVideo(fill.categoryName, position));
        }
    }
    ShowAndScrollList(fill.itemsListHolder);
}

namespace {

void ShowPage(const ItemSalon::GroupPages& pages, int page) {
    if (SceneObject* shown = pages.pageObject(pages.current)) shown->SetActive(false);
    pages.current = page;
    if (SceneObject* next = pages.pageObject(pages.current)) next->SetActive(true);
    pages.showPreviews(pages.current);
}

}  // namespace

void ItemSalon::NextPage(const GroupPages& pages, const std::function<void()>& leave) {
    if (pages.current >= pages.last) {
        leave();
        return;
    }
    ShowPage(pages, pages.current + 1);
}

void ItemSalon::PreviousPage(const GroupPages& pages, const std::function<void()>& atFirst) {
    if (pages.current <= 0) {
        atFirst();
        return;
    }
    ShowPage(pages, pages.current - 1);
}

GlobalVariables& ItemSalon::GameState() {
    if (!GlobalVariables::Instance) throw EngineError("the item salon needs the game state, and there is none");
    return *GlobalVariables::Instance;
}

std::string ItemSalon::ReferenceOf(const std::string& categoryName, const std::string& textureName, const Item& item) {
    return ItemReference{.categoryName = categoryName, .textureName = textureName, .position = item.localIndex}.Text();
}

bool ItemSalon::IsUnlockedByVideo(const std::string& categoryName, int itemIndex) {
    const GlobalVariables* state = GlobalVariables::Instance;
    if (!state) return false;
    const std::vector<ItemVideoUnlock>& unlocks = state->listOfItemsUnlockedByVideo;
    return std::any_of(unlocks.begin(), unlocks.end(), [&](const ItemVideoUnlock& unlock) {
        return unlock.categoryName == categoryName && unlock.itemIndex == itemIndex;
    });
}

AdManager* ItemSalon::AdsIfShown() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->checkIsShowAds() ? ads : nullptr;
}

const Item& ItemSalon::ItemAt(const Category& category, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= category.items.size()) {
        throw EngineError("category \"" + category.name + "\" has no item " + std::to_string(index));
    }
    return category.items[static_cast<std::size_t>(index)];
}

SceneObject& ItemSalon::ListContent(SceneObject* itemsListHolder) {
    SceneObject* content = itemsListHolder ? ChildAtPath(*itemsListHolder, {0, 0}) : nullptr;
    if (!content) throw EngineError("the item list has no content at child 0 of its viewport (child 0)");
    return *content;
}

ItemController& ItemSalon::AddListButton(SceneObject& salon, const SceneTemplate& itemTemplate, SceneObject* itemsListHolder,
                                         int index) {
    if (!itemTemplate) throw EngineError(salon.Name() + " has no item button template");
    SceneObject& content = ListContent(itemsListHolder);
    SceneObject& button = salon.GetScene().Instantiate(itemTemplate);
    auto* controller = button.GetComponent<ItemController>();
    if (!controller) {
        salon.GetScene().GetEngine().Destroy(button);
        throw EngineError("the item button template made no ItemController");
    }
    button.GetTransform().SetPosition(itemsListHolder->GetTransform().Position());
    button.GetTransform().SetRotation(0.0f);
    button.SetParent(&content, true);
    button.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    controller->index = index;
    controller->sceneController = &salon;
    return *controller;
}

void ItemSalon::ShowIcon(ItemController& button, const std::optional<Sprite>& icon) {
    if (button.contentIcon) button.contentIcon->sprite = icon;
}

void ItemSalon::ShowLock(ItemController& button, bool isLocked) {
    SceneObject* lock = button.lockIcon;
    if (!lock) return;
    lock->SetActive(isLocked);
    if (!isLocked) return;
    // The badge is an interface image or a world sprite, as the scene drew it.
    if (auto* image = lock->GetComponent<Image>()) image->sprite = button.watchWideoIcon;
    if (auto* renderer = lock->GetComponent<SpriteRenderer>()) renderer->sprite = button.watchWideoIcon;
}

void ItemSalon::ShowAndScrollList(SceneObject* itemsListHolder) {
    SceneObject& content = ListContent(itemsListHolder);
    itemsListHolder->SetActive(true);
    Transform& transform = content.GetTransform();
    const Vector3 position = transform.LocalPosition();
    const float offset = static_cast<float>(content.ChildCount()) * scrollPerButton;
    transform.SetLocalPosition({position.x, position.y - offset, 0.0f});
}

void ItemSalon::HideLockOf(SceneObject* itemsListHolder, int itemIndex) {
    const OwnedList<SceneObject> buttons = ListContent(itemsListHolder).Children();
    // The first button takes the slot's item off and never carries a lock.
    for (std::size_t position = 1; position < buttons.size(); ++position) {
        // A list rebuilt this frame still holds its old buttons; hiding a lock on one of those
        // would leave the new button looking locked.
        if (buttons[position]->IsDestroyed()) continue;
        auto* button = buttons[position]->GetComponent<ItemController>();
        if (!button || button->index != itemIndex) continue;
        if (button->lockIcon) button->lockIcon->SetActive(false);
        return;
    }
}

void ItemSalon::AskQuestion(Engine& engine, SceneObject* dialog, const std::string& question) {
    if (!dialog) throw EngineError("no pop-up for \"" + question + "\"");
    SceneObject* textObject = ChildAtPath(*dialog, {1, 0, 1, 0, 0});
    Text* text = textObject ? textObject->GetComponent<Text>() : nullptr;
    if (!text) throw EngineError("pop-up " + dialog->Name() + " has no question text at child path 1/0/1/0/0");
    text->text = question;
    SceneObject* canvas = engine.Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus) throw EngineError("no MenuManager on \"Canvas\" to show pop-up " + dialog->Name());
    menus->ShowPopUpMenu(*dialog);
}

void ItemSalon::FitListToCanvas(Engine& engine, SceneObject* itemsListHolder) {
    SceneObject* canvas = engine.Find("Canvas");
    auto* canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect || !itemsListHolder) return;
    const Vector2 screen = canvasRect->Size();
    if (SceneObject* parent = itemsListHolder->Parent()) SetRectSize(*parent, screen);
    const Vector2 listSize{screen.x, 0.88f * screen.y};
    SetRectSize(*itemsListHolder, listSize);
    if (SceneObject* viewport = itemsListHolder->GetChild(0)) {
        if (auto* viewportRect = viewport->GetComponent<RectTransform>()) {
            SetRectSize(*viewport, {viewportRect->Size().x, 0.89f * listSize.y});
        }
    }
    if (SceneObject* popUps = canvas->Find("PopUps")) SetRectSize(*popUps, screen);
}

}  // namespace pelmora
