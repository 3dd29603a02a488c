#pragma once
// "DressUp": the dress-up salon. The girl stands in the middle; below her a bar shows one of the
// two group containers (hair, hats, corsets, skirts; then dresses, socks, shoes, bracelets,
// bags) between the previous and next controls; a group button opens the scrolling item list
// over the screen. The menu button at the top shows the home and reset controls; home and
// previous ask first in a pop-up.

namespace pelmora {

class Scene;

void BuildDressUpScene(Scene& scene);

}  // namespace pelmora
