#pragma once
// The agreement panel: shown until the player accepts it once; accepting starts the advertising
// SDK (on later launches the splash does), declining quits the game. Reopened later for a parent
// to read again, declining or the back key only put it away.

#include "engine/core/Component.h"
#include "kit/Menu.h"
#include "rules/AdManager.h"

namespace pelmora {

class ShowUrl : public Component {
public:
    // The settings key holding 1 once the agreement was accepted; the ad manager reads it too.
    static constexpr std::string_view agreementKey = AdManager::agreementKey;

    SceneObject* urlBg = nullptr;
    // A pop-up the scene may link to the panel; the panel shows and hides itself without it.
    Menu* currentPopUpMenu = nullptr;

    void Start() override;

    // Reopens the panel, for a control that lets the player read it again.
    void showUrl();
    void touchSure();
    void touchNo();
    // The back key: puts a reopened panel away and returns true; false when there is none, so
    // a first-run panel keeps the home screen's rule.
    bool HideReopenedPanel();

    PELMORA_MESSAGES(ShowUrl, Component,
                     {"showUrl", &ShowUrl::showUrl},
                     {"touchSure", &ShowUrl::touchSure},
                     {"touchNo", &ShowUrl::touchNo})
};

}  // namespace pelmora
