#pragma once
// An item button of a salon's item list. A tap sends "OnItemClick" with the button's number to
// the salon: the item's index, or -1 for the button that takes the slot's item off.

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

#include <optional>

namespace pelmora {

class Image;
class SceneObject;

class ItemController : public Component {
public:
    int index = 0;
    SceneObject* lockIcon = nullptr;
    Image* contentIcon = nullptr;
    // Drawn under the main icon (a hair style's back layer).
    Image* secondaryContentIcon = nullptr;
    // None: the tap is only logged.
    SceneObject* sceneController = nullptr;
    // What the lock icon shows on an item a rewarded video unlocks.
    std::optional<Sprite> watchWideoIcon;

    void ItemCLick();

    PELMORA_MESSAGES(ItemController, Component, {"ItemCLick", &ItemController::ItemCLick})
};

}  // namespace pelmora
