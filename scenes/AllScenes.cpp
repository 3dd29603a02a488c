#include "scenes/AllScenes.h"

#include "engine/core/SceneRegistry.h"
#include "rules/SalonLine.h"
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
    registry.Register(std::string(sceneNames::dressUp), BuildDressUpScene, DressUpImages);
    registry.Register("PreloadScene", BuildPreloadScene, LoadingSceneImages);
    registry.Register("Splash", BuildSplashScreen, SplashImages);
    registry.Register(std::string(sceneNames::home), BuildHomeScreen, HomeScreenImages);
    registry.Register(std::string(sceneNames::select), BuildSelectMenu, SelectMenuImages);
    registry.Register("Loading", BuildIntroLoadingScene, LoadingSceneImages);
    registry.Register(std::string(sceneNames::finalScreen), BuildFinalScreen, FinalScreenImages);
    registry.Register(std::string(sceneNames::spa), BuildSpaSalon, SpaSalonImages);
    registry.Register(std::string(sceneNames::facePaint), BuildFacePaintSalon, FacePaintSalonImages);
}

}  // namespace pelmora
