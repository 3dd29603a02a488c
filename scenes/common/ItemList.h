#pragma once
// The scrolling item list of both item salons: a framed panel, hidden until a group opens,
// whose child 0 is a clipping view and the view's child 0 the content that lays the item
// buttons out four to a row (where ItemSalon::ListContent finds them), and a close button.
// Where it hangs, its sizes and spacing and the close button's place are each salon's.

#include <string>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandardButton.h"

namespace pelmora {

class SceneObject;

// The side of one entry's square cell: the item button's size (scenes/common/ItemButton.h).
inline constexpr float itemCellSize = 200.0f;

struct ItemListLayout {
    std::string panelName;
    RectLayout panel;
    std::string viewName;
    RectLayout view;
    // Drags anywhere on the panel scroll the list, not only those on the view.
    bool scrollsWholePanel = false;
    float cellSpacing = 0.0f;
    LayoutPadding padding{};
    // The arrangement may be frozen once laid out (ItemSelectScrollCustomLayout on the content).
    bool freezesLayout = false;
    ButtonDefinition close;
};

struct ItemList {
    // itemsListHolder: the panel itself.
    SceneObject& panel;
    SceneObject& content;
};

ItemList AddItemList(SceneObject& parent, const ItemListLayout& layout);

}  // namespace pelmora
