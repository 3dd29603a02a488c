#pragma once
// "HomeScreen": the title, the play control (to the selection screen), the sound switch and a
// menu toggle; the back key may quit from here.

namespace pelmora {

class Scene;

void BuildHomeScreen(Scene& scene);

}  // namespace pelmora
