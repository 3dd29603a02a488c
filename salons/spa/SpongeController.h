#pragma once
// The sponge: while held it rubs soap foam (its pattern, radius 48) onto the soap layer, and the
// girl does not blink.

#include "kit/GeneralTool.h"

namespace pelmora {

class SpongeController : public GeneralTool {
public:
    static constexpr int brushSize = 48;

    void OnSelected();
    void OnDeselected();

    PELMORA_MESSAGES(SpongeController, GeneralTool,
                     {"OnSelected", &SpongeController::OnSelected},
                     {"OnDeselected", &SpongeController::OnDeselected})
};

}  // namespace pelmora
