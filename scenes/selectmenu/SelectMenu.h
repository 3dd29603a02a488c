#pragma once
// "SelectMenu": the three salons, then the girls; the pick loads the salon.

namespace pelmora {

class Scene;

void BuildSelectMenu(Scene& scene);

}  // namespace pelmora
