#pragma once
// The scene "FacePaintSalon": the girl's close-up with her painting layer, the brush, three
// pages of group buttons, the item list, the tutorial hint, menu, restart, home, next and
// previous, and the two leave dialogs, wired to the FacePaintSalonController.

namespace pelmora {

class Scene;

void BuildFacePaintSalon(Scene& scene);

}  // namespace pelmora
