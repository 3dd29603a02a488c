#include "salons/spa/TipRay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace pelmora {

SceneObject* TipRay::FirstHit(const SceneObject* toolTip) {
    if (!toolTip) return nullptr;
    const auto hit = Physics::Raycast(toolTip->GetScene().GetEngine(), toolTip->GetTransform().Position());
    return hit ? hit->object : nullptr;
}

SceneObject* TipRay::FirstHitTagged(const SceneObject* toolTip, const char* tag, const SceneObject* parent) {
    SceneObject* hit = FirstHit(toolTip);
    if (!hit || hit->Tag() != tag || hit->Parent() != parent) return nullptr;
    return hit;
}

}  // namespace pelmora
