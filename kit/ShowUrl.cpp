#include "kit/ShowUrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "rules/AdManager.h"

namespace pelmora {

void ShowUrl::Start() {
    if (urlBg && Settings::GetInt(agreementKey, 0) == 0) urlBg->SetActive(true);
}

void ShowUrl::showUrl() {
    if (urlBg) urlBg->SetActive(true);
}

void ShowUrl::touchSure() {
    if (Settings::GetInt(agreementKey, 0) == 0) {
        if (AdManager* manager = AdManager::Instance()) {
            manager->init();
        } else {
            Log::Warning("agreement accepted with no AdManager: the SDK starts on the next launch");
        }
        Settings::SetInt(agreementKey, 1);
    }
    if (urlBg) urlBg->SetActive(false);
}

void ShowUrl::touchNo() {
    if (HideReopenedPanel()) return;
    GetEngine().RequestQuit();
}

bool ShowUrl::HideReopenedPanel() {
    if (!urlBg || !urlBg->ActiveSelf() || Settings::GetInt(agreementKey, 0) == 0) return false;
    urlBg->SetActive(false);
    return true;
}

}  // namespace pelmora
