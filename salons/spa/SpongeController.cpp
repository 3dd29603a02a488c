#include "salons/spa/SpongeController.h"

#include "salons/spa/SpaSalonController.h"

namespace pelmora {

void SpongeController::OnSelected() {
    StartPainting(brushSize);
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void SpongeController::OnDeselected() {
    GeneralTool::OnDeselected();
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
}

}  // namespace pelmora
