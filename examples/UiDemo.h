#pragma once
// "UiDemo": the UI layer on real art — a background, a title in Chinese, a framed panel with a
// button that counts its taps, a scrolling grid of icons and a bouncing logo.

namespace pelmora {

class Scene;

void BuildUiDemo(Scene& scene);

}  // namespace pelmora
