#pragma once
// What the two item salons (dress-up and face paint) do alike: the categories they read, the
// video-unlock check, the item list's buttons and their locks, the hidden lock after a reward,
// the yes/no question pop-ups and fitting the list to the screen. One error policy for both: a
// scene that lacks what these steps need is a game fault, thrown as an EngineError that the
// calling boundary logs; the next frame goes on.

#include "engine/core/Scene.h"
#include "engine/resources/Sprite.h"
#include "rules/Category.h"
#include "rules/CategoryIndex.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class AdManager;
class Engine;
class GlobalVariables;
class ItemController;
class SceneObject;

namespace ItemSalon {

// How far one list button moves the content down when the list opens.
inline constexpr float scrollPerButton = 210.0f * 0.5f;

// The category names of the mapping list, in list order: what the salon reads of the catalogue.
std::vector<std::string> WantedCategories(const std::vector<CategoryIndex>& mappings);
// The category name of the first mapping with that group number; empty when none has it.
std::string CategoryNameOfGroup(const std::vector<CategoryIndex>& mappings, int group);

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
