#include "scenes/facepaint/FacePaintItemList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "scenes/common/ItemList.h"

namespace pelmora {

FacePaintItemList BuildFacePaintItemList(SceneObject& interface, FacePaintSalonController& salon) {
    SceneObject& root = RectTransform::Create(interface, "ItemsListRoot", FullRect()).GetSceneObject();
    // Hung from the top of the screen; the layout code sets its size from the screen's.
    const ItemList list = AddItemList(root, {.panelName = "ItemsListHolder",
                                             .panel = {.anchorMin = {0.5f, 1.0f},
                                                       .anchorMax = {0.5f, 1.0f},
                                                       .pivot = {0.5f, 1.0f},
                                                       .sizeDelta = {1080.0f, 0.88f * 1920.0f}},
                                             .viewName = "ScrollView",
                                             .view = {.anchorMin = {0.5f, 1.0f},
                                                      .anchorMax = {0.5f, 1.0f},
                                                      .pivot = {0.5f, 1.0f},
                                                      .anchoredPosition = {0.0f, -60.0f},
                                                      .sizeDelta = {960.0f, 0.89f * 0.88f * 1920.0f}},
                                             .cellSpacing = itemCellSpacing,
                                             .padding = {.left = 20.0f, .right = 20.0f, .top = 20.0f, .bottom = 20.0f},
                                             .close = {.name = "CloseButton",
                                                       .sprite = "close",
                                                       .anchor = {1.0f, 0.0f},
                                                       .position = {-110.0f, 110.0f},
                                                       .size = {140.0f, 140.0f},
                                                       .onClick = [&salon] { salon.CloseItemHolder(); }}});
    return FacePaintItemList{.root = root, .panel = list.panel, .content = list.content};
}

}  // namespace pelmora
