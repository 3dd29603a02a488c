#pragma once
// "SpaSalon": the girl's close-up face with its treatment layers, the strip of five tool pages
// under it, the menu panel with restart, the leave pop-up and the first-visit tutorial pointer.
// Pages: 0 sponge, shower, towel; 1 steam, pimple remover; 2 mask brush, cucumber; 3 tweezers,
// bandage; 4 dark-circle remover, tanning cream.

namespace pelmora {

class Scene;

void BuildSpaSalon(Scene& scene);

}  // namespace pelmora
