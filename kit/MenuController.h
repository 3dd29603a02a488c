#pragma once
// The home and selection screens' script, also behind buttons elsewhere that jump home, to the
// selection screen, to the final screen or to a salon. On the selection screen the player picks
// a salon, then a girl; the choice goes into GlobalVariables and the salon loads through the
// loading scene.
//
// A salon's index is its place among the salons the line offers (rules/SalonLine.h); any other
// index selects nothing.

#include <optional>
#include <string_view>

#include "engine/core/Component.h"

namespace pelmora {

class MenuController : public Component {
public:
    static constexpr float pickDelaySeconds = 1.0f;

    SceneObject* skinSelectPanel = nullptr;
    SceneObject* salonSleectionHolder = nullptr;
    // The salon picked on this screen; -1 until one is.
    int salonToLoad = -1;
    // A toggle with two icon children: child 0 while its menu is closed, child 1 while open.
    SceneObject* menuButton = nullptr;
    bool menuOpen = false;

    void Start() override;

    void LoadSelectMenu();
    void LoadHome();
    void OpenSkinSleection();
    void OpenSkinSelectionWithDelay();
    void SelectSalon(int index);
    void PlayPickGirl();
    void LoaddSalon(int index);
    void LoadSalonWithDelay();
    void LoaddSalonFromFinal(int index);
    void LoadFinalScreen();
    void ToogleMenuButtonIcon();
    void PlayParticleSystem(SceneObject& particleObject);

    static std::optional<std::string_view> SalonScene(int index);

private:
    void LoadThroughLoadingScene(std::string_view sceneName);
};

}  // namespace pelmora
