#include "scenes/common/ItemList.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKit.h"
#include "kit/ItemSelectScrollCustomLayout.h"

namespace pelmora {

ItemList AddItemList(SceneObject& parent, const ItemListLayout& layout) {
    SceneObject& panel =
        AddImage(parent, layout.panelName, layout.panel, UiSprite(UiSheets::frames, "popup_frame")).GetSceneObject();
    ScrollRect* scroll = layout.scrollsWholePanel ? &panel.AddComponent<ScrollRect>() : nullptr;
    RectTransform& view = RectTransform::Create(panel, layout.viewName, layout.view);
    view.GetSceneObject().AddComponent<RectMask>();
    if (!scroll) scroll = &view.GetSceneObject().AddComponent<ScrollRect>();

    RectTransform& content = RectTransform::Create(
        view.GetSceneObject(), "Content",
        {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
    SceneObject& contentObject = content.GetSceneObject();
    auto& grid = contentObject.AddComponent<GridLayoutGroup>();
    grid.cellSize = {itemCellSize, itemCellSize};
    grid.spacing = {layout.cellSpacing, layout.cellSpacing};
    grid.padding = layout.padding;
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = GridAlignment::UpperCenter;
    contentObject.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    if (layout.freezesLayout) contentObject.AddComponent<ItemSelectScrollCustomLayout>();
    scroll->content = &content;
    scroll->viewport = &view;

    AddButton(panel, layout.close);
    panel.SetActive(false);
    return ItemList{.panel = panel, .content = contentObject};
}

}  // namespace pelmora
