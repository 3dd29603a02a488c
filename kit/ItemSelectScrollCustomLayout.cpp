#include "kit/ItemSelectScrollCustomLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

namespace pelmora {

void ItemSelectScrollCustomLayout::DoLayout() { StartSequence(FreezeLayout()); }

void ItemSelectScrollCustomLayout::UndoLayout() {
    if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->SetEnabled(true);
    if (auto* grid = GetComponent<GridLayoutGroup>()) grid->SetEnabled(true);
}

// The grid places the buttons once more while the fitting is already off, so the content keeps
// its size and the buttons their cells.
Sequence ItemSelectScrollCustomLayout::FreezeLayout() {
    co_await EndOfFrame();
    if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
    co_await EndOfFrame();
    if (auto* grid = GetComponent<GridLayoutGroup>()) grid->SetEnabled(false);
    co_await EndOfFrame();
}

}  // namespace pelmora
