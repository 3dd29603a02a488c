#pragma once
// The item button template of the salons' item lists: a framed button with the item's icon, a
// second icon under it (a hair style's back layer; hidden until a list shows it) and a lock badge
// on top, carrying an ItemController whose tap sends "OnItemClick". Its lock badge shows the
// watch-video picture when the list marks the item as locked.
//
//   controller.itemTemplate = BuildItemButton;

namespace pelmora {

class Scene;
class SceneObject;

SceneObject& BuildItemButton(Scene& scene, SceneObject* parent);

}  // namespace pelmora
