#include "spa/SpongeController.h"

#include "spa/SpaSalonController.h"
#include "spa/ToolBrushes.h"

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
