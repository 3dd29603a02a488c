#pragma once
// Sizes its rectangle to the preferred size of the layout group on the same object (a scroll
// list's content grows with its items). Runs in the UI layout pass before the grid arranges the
// children; disabled, the size stays as it is.

#include "engine/core/Component.h"

namespace pelmora {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void ApplyLayout();
};

}  // namespace pelmora
