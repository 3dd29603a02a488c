#pragma once
// "Splash": the title art and the "ProgressBar" that SplashScene fills before the home screen.

namespace pelmora {

class Scene;

void BuildSplashScreen(Scene& scene);

}  // namespace pelmora
