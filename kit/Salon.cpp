#include "kit/Salon.h"

#include "engine/core/Engine.h"

namespace pelmora {

Salon* Salon::Of(const Engine& engine) { return engine.FindComponentOfType<Salon>(); }

bool HideIfShown(SceneObject* panel) {
    if (panel == nullptr || !panel->IsActiveInHierarchy()) return false;
    panel->SetActive(false);
    return true;
}

}  // namespace pelmora
