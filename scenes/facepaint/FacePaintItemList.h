#pragma once
// The face-paint salon's item list: a panel over the screen with a scrolling grid of item
// buttons (child 0 the scroll view, its child 0 the content that holds the entries) and a close
// button, built as both item salons' lists are (scenes/common/ItemList.h). The entries are the
// salons' shared item buttons (scenes/common/ItemButton.h).

namespace pelmora {

class FacePaintSalonController;
class SceneObject;

// With the item cell (scenes/common/ItemList.h) an entry takes 210 units of the list.
inline constexpr float itemCellSpacing = 10.0f;

struct FacePaintItemList {
    // The full-screen parent the layout code sizes to the screen.
    SceneObject& root;
    // itemsListHolder: the panel itself, hidden until a group opens.
    SceneObject& panel;
    SceneObject& content;
};

FacePaintItemList BuildFacePaintItemList(SceneObject& interface, FacePaintSalonController& salon);

}  // namespace pelmora
