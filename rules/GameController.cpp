#include "rules/GameController.h"

#include "rules/FirstInstance.h"

namespace pelmora {

void GameController::Awake() { ClaimFirstInstance(Instance, *this); }

void GameController::OnDestroy() { ReleaseInstance(Instance, *this); }

}  // namespace pelmora
