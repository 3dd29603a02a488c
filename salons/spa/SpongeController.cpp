#include "salons/spa/SpongeController.h"

#include "salons/spa/SpaSalonController.h"
#include "kit/ToolBrushes.h"

namespace pelmora {

void SpongeController::OnSelected() {
    StartPainting(brushSize, ToolBrushes::skinSoftEdge);
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void SpongeController::OnDeselected() {
    GeneralTool::OnDeselected();
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
}

}  // namespace pelmora
