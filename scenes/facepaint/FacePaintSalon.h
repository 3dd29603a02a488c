#pragma once
// The scene "FacePaintSalon": the girl's close-up with her painting layer, the brush, three
// pages of group buttons, the item list, the tutorial hint, menu, restart, home, next and
// previous, and the two leave dialogs, wired to the FacePaintSalonController.

#include <string>
#include <vector>

namespace pelmora {

class Scene;

void BuildFacePaintSalon(Scene& scene);

// Every design picture of the salon's catalogue: a group's list shows them all as previews, so
// the loading screen decodes them ahead rather than the tap that opens the list.
std::vector<std::string> FacePaintDesignImages();

}  // namespace pelmora
