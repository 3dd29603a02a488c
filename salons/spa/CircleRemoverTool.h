#pragma once
// The dark-circle remover: inside either zone under the eyes it turns both dark-circle surfaces
// into erasers that paint transparent pixels where the ray through its tip meets them. It does
// not hold the blinking.

#include "salons/spa/ZoneTool.h"

namespace pelmora {

class CircleRemoverTool : public ZoneTool {
public:
    static constexpr int eraserSize = 32;

    void OnToolSelected();
    void OnToolDeselected();
    void OnEnterActveZone(int index) override;
    void OnLeaveActiveZone() override;

    PELMORA_MESSAGES(CircleRemoverTool, ZoneTool,
                     {"OnToolSelected", &CircleRemoverTool::OnToolSelected},
                     {"OnToolDeselected", &CircleRemoverTool::OnToolDeselected})

private:
    void StopErasing();
};

}  // namespace pelmora
