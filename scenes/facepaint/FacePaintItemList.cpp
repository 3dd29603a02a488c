#include "scenes/facepaint/FacePaintItemList.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

FacePaintItemList BuildFacePaintItemList(SceneObject& interface, FacePaintSalonController& salon) {
    SceneObject& root = RectTransform::Create(interface, "ItemsListRoot", FullRect()).GetSceneObject();
    // Hung from the top of the screen; the layout code sets its size from the screen's.
    Image& frame = AddImage(root, "ItemsListHolder",
                            {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f},
                             .sizeDelta = {1080.0f, 0.88f * 1920.0f}},
                            UiSprite(UiSheets::frames, "popup_frame"));
    SceneObject& panel = frame.GetSceneObject();

    SceneObject& view = RectTransform::Create(panel, "ScrollView",
                                              {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f},
                                               .anchoredPosition = {0.0f, -60.0f}, .sizeDelta = {960.0f, 0.89f * 0.88f * 1920.0f}})
                            .GetSceneObject();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    RectTransform& content = RectTransform::Create(
        view, "Content", {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
    auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {itemCellSize, itemCellSize};
    grid.spacing = {itemCellSpacing, itemCellSpacing};
    grid.padding = {.left = 20.0f, .right = 20.0f, .top = 20.0f, .bottom = 20.0f};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = GridAlignment::UpperCenter;
    content.GetSceneObject().AddComponent<ContentSizeFitter>();
    scroll.content = &content;

    AddButton(panel, {.name = "CloseButton",
                      .sprite = "close",
                      .anchor = {1.0f, 0.0f},
                      .position = {-110.0f, 110.0f},
                      .size = {140.0f, 140.0f},
                      .onClick = [&salon] { salon.CloseItemHolder(); }});
    panel.SetActive(false);
    return FacePaintItemList{.root = root, .panel = panel, .content = content.GetSceneObject()};
}

}  // namespace pelmora
