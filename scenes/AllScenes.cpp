#include "scenes/AllScenes.h"

#include "engine/core/SceneRegistry.h"
#include "scenes/dressup/DressUpImages.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/final/FinalScreen.h"
#include "scenes/facepaint/FacePaintSalon.h"
#include "scenes/facepaint/FacePaintSalonImages.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/preload/PreloadScene.h"
#include "scenes/selectmenu/SelectMenu.h"
#include "scenes/splash/SplashScreen.h"
#include "scenes/spa/SpaSalonImages.h"
#include "scenes/spa/SpaSalonScene.h"

namespace pelmora {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register("DressUp", BuildDressUpScene, DressUpImages);
    registry.Register("PreloadScene", BuildPreloadScene, LoadingSceneImages);
    registry.Register("Splash", BuildSplashScreen, SplashImages);
    registry.Register("HomeScreen", BuildHomeScreen, HomeScreenImages);
    registry.Register("SelectMenu", BuildSelectMenu, SelectMenuImages);
    registry.Register("Loading", BuildIntroLoadingScene, LoadingSceneImages);
    registry.Register("FinalScreen", BuildFinalScreen, FinalScreenImages);
    registry.Register("SpaSalon", BuildSpaSalon, SpaSalonImages);
    registry.Register("FacePaintSalon", BuildFacePaintSalon, FacePaintSalonImages);
}

}  // namespace pelmora
