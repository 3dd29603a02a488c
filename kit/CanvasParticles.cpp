#include "kit/CanvasParticles.h"

#include <array>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/ScenePainter.h"

namespace pelmora {

void CanvasParticles::Draw(ScenePainter& painter, const Color& tint) {
    const auto* effect = GetComponent<ParticleSystem>();
    if (!effect) return;
    const Color own = EffectiveColor(tint);
    effect->ForEachParticle([&](const ParticleView& particle) {
        const float half = particle.size / 2.0f;
        const Vector3 centre = particle.position;
        const std::array<Vector3, 4> corners = {Vector3{centre.x - half, centre.y - half, centre.z},
                                                Vector3{centre.x - half, centre.y + half, centre.z},
                                                Vector3{centre.x + half, centre.y + half, centre.z},
                                                Vector3{centre.x + half, centre.y - half, centre.z}};
        const Color shade{particle.color.r * own.r, particle.color.g * own.g, particle.color.b * own.b,
                          particle.color.a * own.a};
        if (effect->settings.sprite) {
            painter.DrawSprite(*effect->settings.sprite, corners, shade);
        } else {
            painter.FillQuad(corners, shade);
        }
    });
}

}  // namespace pelmora
