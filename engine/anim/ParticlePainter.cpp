/*
 * Draws live particles as squares in the x-y plane, with farther effects first so that nearer ones
 * cover them. DrawAll filters and sorts the systems, and Draw then turns each particle into four
 * corners for the painter.
 */
#include "engine/anim/ParticlePainter.h"

#include <algorithm>
#include <array>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/ScenePainter.h"

namespace pelmora {

void ParticlePainter::DrawAll(Engine& engine, ScenePainter& painter) {
    std::vector<ParticleSystem*> systems = engine.FindComponentsOfType<ParticleSystem>();
    std::erase_if(systems, [](const ParticleSystem* system) { return !system->IsEnabled() || system->ParticleCount() == 0; });
    // Sorting uses the depth of each system's object, not of single particles, so one effect is
    // drawn completely before the next.
    std::stable_sort(systems.begin(), systems.end(), [](const ParticleSystem* a, const ParticleSystem* b) {
        return a->GetTransform().Position().z > b->GetTransform().Position().z;
    });
    for (const ParticleSystem* system : systems) Draw(*system, painter);
}

void ParticlePainter::Draw(const ParticleSystem& system, ScenePainter& painter) {
    const std::optional<Sprite>& sprite = system.settings.sprite;
    system.ForEachParticle([&](const ParticleView& particle) {
        const float half = particle.size * 0.5f;
        const Vector3 at = particle.position;
        // The corners go round the outline in order: size 2 at (5, 3) gives (4, 2), (4, 4), (6, 4)
        // and (6, 2).
        const std::array<Vector3, 4> corners{Vector3{at.x - half, at.y - half, at.z}, Vector3{at.x - half, at.y + half, at.z},
                                             Vector3{at.x + half, at.y + half, at.z}, Vector3{at.x + half, at.y - half, at.z}};
        if (sprite) {
            painter.DrawSprite(*sprite, corners, particle.color);
        } else {
            painter.FillQuad(corners, particle.color);
        }
    });
}

}  // namespace pelmora
