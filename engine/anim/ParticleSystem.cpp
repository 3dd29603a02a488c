/*
 * Emits, moves and ages the particles of an effect. PlayOwn restarts the random sequence and
 * clocks and emits the burst; each Advance then drops expired particles, moves the rest and emits
 * new ones while emission lasts. Particles get their world position and velocity when emitted, so
 * moving the object afterwards does not carry them along. Drawing works out size and colour from
 * age and changes nothing in the simulation.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"

namespace pelmora {

void ParticleSystem::Start() {
    if (settings.playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
    // A hidden effect does not resume with stale particles frozen in mid-air.
    particles.clear();
    isPlaying = false;
}

// Controls

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlayOwn(); });
}

void ParticleSystem::Stop(bool withChildren) {
    // Only emission ends here. Particles already in the air keep moving until their lifetime runs
    // out.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isPlaying = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

bool ParticleSystem::IsEmitting() const {
    return isPlaying && isEmissionEnabled && (settings.isLooping || playTime < settings.duration);
}

void ParticleSystem::PlayOwn() {
    // Reseeding makes every play draw the same random sequence. Particles from an earlier play are
    // not cleared, and they still count towards maxParticles.
    random.seed(settings.seed);
    playTime = 0.0f;
    emissionDebt = 0.0f;
    isPlaying = true;
    isEmissionEnabled = true;
    Emit(settings.burstCount);
}

// Simulation

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    std::erase_if(particles, [seconds](Particle& particle) {
        particle.age += seconds;
        return particle.age >= particle.lifetime;
    });
    for (Particle& particle : particles) {
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        particle.velocity = particle.velocity + settings.gravity * (particle.gravityScale * seconds);
        particle.position.x += particle.velocity.x * seconds;
        particle.position.y += particle.velocity.y * seconds;
    }
    if (!isPlaying) return;
    if (IsEmitting()) {
        // The fraction is carried over so that low rates still emit: at 10 per second and steps of
        // 0.04, the debt grows to 0.4, 0.8 and 1.2, then one particle is emitted and 0.2 remains.
        emissionDebt += std::max(settings.emissionRate, 0.0f) * seconds;
        const float whole = std::floor(emissionDebt);
        emissionDebt -= whole;
        // The limit is applied before the cast, because converting a float too large for an int is
        // undefined. Particles above the limit are dropped, not owed.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(settings.maxParticles))));
    }
    // Time moves on after emission, so the step that crosses the duration still emits its full
    // share.
    playTime += seconds;
    if (!settings.isLooping && playTime >= settings.duration) isPlaying = false;
}

void ParticleSystem::Emit(int count) {
    const int room = settings.maxParticles - ParticleCount();
    // Room can be zero or negative, for example after maxParticles was lowered; the check below
    // then returns without emitting.
    count = std::min(count, room);
    if (count <= 0 || !(settings.lifetime > 0.0f)) return;
    const Transform& transform = GetTransform();
    // The determinant is the matrix's area factor, so its square root gives one size for uneven
    // scaling: 2 by 8 gives 4. A mirrored object has a negative determinant, hence the absolute
    // value.
    const Matrix2D world = transform.WorldMatrix();
    // The emitter's size in the world: settings in its own units grow and shrink with it.
    const float scale = std::sqrt(std::abs(world.Determinant()));
    const Vector3 origin = transform.Position();
    for (int index = 0; index < count; ++index) {
        // Direction 90 with a spread of 40 gives angles from 70 up to just under 110. A speed
        // variation of 0.2 likewise gives factors from 0.8 to just under 1.2.
        const float degrees = settings.direction + (Random01() - 0.5f) * settings.spreadAngle;
        const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        const float variation = 1.0f + (Random01() * 2.0f - 1.0f) * settings.speedVariation;
        const Vector2 local{static_cast<float>(std::cos(radians)) * settings.speed * variation,
                            static_cast<float>(std::sin(radians)) * settings.speed * variation};
        // Only the turning, scaling and mirroring of the object apply to a direction.
        const Vector2 velocity{world.a * local.x + world.c * local.y, world.b * local.x + world.d * local.y};
        particles.push_back({.position = origin,
                             .velocity = velocity,
                             .lifetime = settings.lifetime,
                             .size = settings.startSize * scale,
                             .gravityScale = scale});
    }
}

// Returns a value from 0 up to, but not including, 1. For a 32-bit output the shift leaves 24
// bits, which a float holds exactly, so rounding cannot produce 1.
float ParticleSystem::Random01() {
    // Built from the generator's raw output, which the standard fixes, rather than a
    // distribution, whose results differ between standard libraries.
    return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
}

// Drawing

void ParticleSystem::ForEachParticle(const std::function<void(const ParticleView&)>& visit) const {
    for (const Particle& particle : particles) {
        // Emit refuses lifetimes that are not positive, so this never divides by zero.
        const float progress = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        Color color = settings.color;
        if (settings.fadeOut) color.a *= 1.0f - progress;
        // With an endSizeFactor of 0.5, a particle halfway through its life is drawn at 0.75 of
        // its starting size.
        const float sizeFactor = 1.0f + (settings.endSizeFactor - 1.0f) * progress;
        visit({.position = particle.position, .size = particle.size * sizeFactor, .color = color});
    }
}

void PlayParticleSystem(SceneObject& particleObject) {
    // The list already includes nested systems, so each plays only itself; passing true would
    // restart the deeper ones repeatedly and emit their bursts again.
    for (ParticleSystem* system : particleObject.GetComponentsInChildren<ParticleSystem>()) system->Play(false);
}

}  // namespace pelmora
