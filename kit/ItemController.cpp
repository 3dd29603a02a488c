#include "kit/ItemController.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"

namespace pelmora {

void ItemController::ItemCLick() {
    Log::Error("ITEM CLICK");
    if (sceneController) SendMessage(*sceneController, "OnItemClick", index);
}

}  // namespace pelmora
