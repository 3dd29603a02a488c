#pragma once
// What the two item salons (dress-up and face paint) do alike: the categories they read, the
// video-unlock check, the item list's buttons and their locks, the hidden lock after a reward,
// the yes/no question pop-ups and fitting the list to the screen. One error policy for both: a
// scene that lacks what these steps need is a game fault, thrown as an EngineError that the
// calling boundary logs; the next frame goes on.

#include "engine/core/Scene.h"
#include "engine/resources/Sprite.h"
#include "kit/Salon.h"
#include "rules/Category.h"
#include "rules/CategoryIndex.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class AdManager;
class Engine;
class GlobalVariables;
class ItemController;
class SceneObject;

namespace ItemSalon {

// The back key in an item salon: an open item list closes, else a shown menu panel hides;
// whether either did.
template <class Controller>
bool PutAwayListOrPanel(Controller& salon) {
    if (salon.itemsListHolder != nullptr && salon.itemsListHolder->IsActiveInHierarchy()) {
        salon.CloseItemHolder();
        return true;
    }
    return HideIfShown(salon.menuButtons);
}

// How far one list button moves the content down when the list opens.
inline constexpr float scrollPerButton = 210.0f * 0.5f;

// The category names of the mapping list, in list order: what the salon reads of the catalogue.
std::vector<std::string> WantedCategories(const std::vector<CategoryIndex>& mappings);
// Warns, naming both files, of every category the mappings name that the catalogue lacks or
// holds no item of: its group would stay empty with nothing said.
void ReportEmptyGroups(const std::vector<CategoryIndex>& mappings, const std::vector<Category>& categories,
                       std::string_view mappingsName, std::string_view catalogueName);
// The category name of the first mapping with that group number; empty when none has it.
std::string CategoryNameOfGroup(const std::vector<CategoryIndex>& mappings, int group);

// The lock statuses of a category, as the catalogue readers ask for them while they read: the
// game state loads them from the lock configuration.
std::vector<int> LoadLockStatuses(const std::string& categoryName);

// The preview walk of a page of group buttons: every group from `firstGroup` to `lastGroup`
// that the mapping list names and whose category (the mapping at the group's position) the
// catalogue holds; `show` gets the group, the category's position in `categories` and its name,
// and puts the category's first item on the group's button.
void WalkPreviews(const std::vector<CategoryIndex>& mappings, const std::vector<Category>& categories, int firstGroup,
                  int lastGroup,
                  const std::function<void(int group, int categoryPosition, const std::string& name)>& show);

// Fills the item list afresh with a category's buttons and shows it: first the no-item button
// (reporting -1, which takes the group's item off, showing `noItemSprite`), then one per item of `category` (none when
// the catalogue lacks it) with the icon `iconOf` gives for the item's position, whatever
// `decorate` adds, and the video lock unless a video opened the item.
struct ListFill {
    SceneObject& salon;
    const SceneTemplate& itemTemplate;
    SceneObject* itemsListHolder;
    const std::optional<Sprite>& noItemSprite;
    std::string categoryName;
    const Category* category = nullptr;
    std::function<std::optional<Sprite>(int position)> iconOf;
    std::function<void(ItemController& button, int position)> decorate = {};
};
void FillList(Engine& engine, const ListFill& fill);

// The pages of group buttons a salon steps through with its forward and back controls: page
// `current` of 0 to `last` shows; `pageObject` finds a page's object, `showPreviews` fills its
// buttons' pictures when it comes up.
struct GroupPages {
    int& current;
    int last;
    std::function<SceneObject*(int page)> pageObject;
    std::function<void(int page)> showPreviews;
};
// Forward: the next page; from the last one, `leave` (the salon goes on down the line).
void NextPage(const GroupPages& pages, const std::function<void()>& leave);
// Back: the previous page; from the first one, `atFirst` (the salon asks to go back a salon).
void PreviousPage(const GroupPages& pages, const std::function<void()>& atFirst);

// The game state; a salon without one is a game fault.
GlobalVariables& GameState();
// The item reference string of an item drawn from one of its textures.
std::string ReferenceOf(const std::string& categoryName, const std::string& textureName, const Item& item);

// A rewarded video opened this item of this category for the rest of the run.
bool IsUnlockedByVideo(const std::string& categoryName, int itemIndex);
// The ad manager when the ad gate lets ads through, else nullptr.
AdManager* AdsIfShown();

// The item at a position of its category.
const Item& ItemAt(const Category& category, int index);

// The content that holds the list's buttons: child 0 of the viewport, the list's child 0.
SceneObject& ListContent(SceneObject* itemsListHolder);
// A new button of the list: placed at the list's position with no rotation, a child of the
// content keeping that place, at scale 1, reporting its taps to `salon`. It is made before its
// icon loads, so an icon that fails to load leaves the buttons made so far.
ItemController& AddListButton(SceneObject& salon, const SceneTemplate& itemTemplate, SceneObject* itemsListHolder, int index);
void ShowIcon(ItemController& button, const std::optional<Sprite>& icon);
// Shows the video badge over a locked item, hides the lock icon otherwise.
void ShowLock(ItemController& button, bool isLocked);
// Shows the list and moves its content down by scrollPerButton for every button it holds now
// (the removed ones still count until the frame ends).
void ShowAndScrollList(SceneObject* itemsListHolder);
// After a reward: the lock of the first button past the no-item one that carries the index goes.
void HideLockOf(SceneObject* itemsListHolder, int itemIndex);

// Puts the question at child path 1/0/1/0/0 of the pop-up and shows it through the scene's menus.
void AskQuestion(Engine& engine, SceneObject* dialog, const std::string& question);
// Fits the list's parent and the pop-up layer to the canvas, the list to 0.88 of its height and
// the viewport to 0.89 of the list's.
void FitListToCanvas(Engine& engine, SceneObject* itemsListHolder);

}  // namespace ItemSalon
}  // namespace pelmora
