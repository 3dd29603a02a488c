#include "scenes/AllScenes.h"

#include "engine/core/SceneRegistry.h"
#include "scenes/DressUpScene.h"
#include "scenes/EngineDemo.h"
#include "scenes/FinalScreen.h"
#include "scenes/FacePaintSalon.h"
#include "scenes/UiDemo.h"
#include "scenes/HomeScreen.h"
#include "scenes/LoadingScene.h"
#include "scenes/PreloadScene.h"
#include "scenes/SceneImages.h"
#include "scenes/SelectMenu.h"
#include "scenes/SplashScreen.h"
#include "scenes/PaintDemo.h"
#include "scenes/spa/SpaSalonScene.h"

namespace pelmora {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register("EngineDemo", BuildEngineDemo);
    registry.Register("DressUp", BuildDressUpScene, DressUpImages);
    registry.Register("UiDemo", BuildUiDemo);
    registry.Register("PreloadScene", BuildPreloadScene);
    registry.Register("Splash", BuildSplashScreen, SplashImages);
    registry.Register("HomeScreen", BuildHomeScreen, HomeScreenImages);
    registry.Register("SelectMenu", BuildSelectMenu, SelectMenuImages);
    registry.Register("Loading", BuildLoadingScene);
    registry.Register("PaintDemo", BuildPaintDemo);
    registry.Register("FinalScreen", BuildFinalScreen, FinalScreenImages);
    registry.Register("SpaSalon", BuildSpaSalon, SpaSalonImages);
    registry.Register("FacePaintSalon", BuildFacePaintSalon, FacePaintSalonImages);
}

}  // namespace pelmora
