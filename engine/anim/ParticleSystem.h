#pragma once
// A particle effect (steam puffs, a water jet, sparkles): particles born at the object's position
// fly out within a spread angle, fall with gravity, and fade out over their lifetime. Particles
// live in the world once born, so a moving emitter leaves a trail. Random choices come from a
// generator seeded on every Play, so the same scene gives the same pictures run after run.
//
//   auto& steam = tip.AddComponent<ParticleSystem>();
//   steam.settings = {.sprite = puff, .emissionRate = 30, .speed = 1.5f, .spreadAngle = 25};
//   steam.Play();
//
// Sizes, speeds and gravity are in the emitter's own units (canvas units under a Canvas), so an
// effect keeps its look when its parent is scaled. The AnimationSystem advances effects in the
// animation phase on game time; the scene drawing draws them through ForEachParticle.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace pelmora {

struct ParticleSettings {
    // Without a sprite particles are drawn as squares of their colour.
    std::optional<Sprite> sprite{};
    Color color{};
    // Particles per second while emitting, and how many come at once on Play.
    float emissionRate = 10.0f;
    int burstCount = 0;
    float speed = 1.0f;
    // Each particle's speed varies by up to this fraction either way.
    float speedVariation = 0.0f;
    // Degrees counter-clockwise from the object's right; 90 is up. Turns with the object.
    float direction = 90.0f;
    // The whole opening angle of the cone, centred on `direction`.
    float spreadAngle = 30.0f;
    float lifetime = 1.0f;
    float startSize = 0.2f;
    // The size at the end of the lifetime, as a factor of the start size.
    float endSizeFactor = 1.0f;
    Vector2 gravity{};
    // Alpha falls from the colour's alpha to 0 over the lifetime.
    bool fadeOut = true;
    // A looping effect emits until stopped; otherwise for `duration` seconds after Play.
    bool isLooping = true;
    float duration = 1.0f;
    // Emission pauses while this many particles are alive.
    int maxParticles = 200;
    std::uint32_t seed = 1;
    bool playOnAwake = false;
};

// One live particle as the drawing sees it.
struct ParticleView {
    Vector3 position{};
    // Width and height in world units.
    float size = 0.0f;
    Color color{};
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    void Start() override;
    void OnDisable() override;

    // Starts the effect from the beginning with emission on; with children, every particle
    // system on the objects below starts too.
    void Play(bool withChildren = true);
    // Stops emitting; particles already out live their lifetime.
    void Stop(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Switches emission without stopping the effect.
    void SetEmission(bool enabled) { isEmissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return isEmissionEnabled; }

    // Playing: emitting, or a finished or stopped effect whose particles are still alive.
    bool IsPlaying() const { return isPlaying || !particles.empty(); }
    // Playing with emission on and, unless looping, within its duration.
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Oldest first, so newer particles are drawn on top.
    void ForEachParticle(const std::function<void(const ParticleView&)>& visit) const;

    // One simulation step, called by the AnimationSystem.
    void Advance(float seconds);

private:
    struct Particle {
        Vector3 position{};
        Vector2 velocity{};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.0f;
        float gravityScale = 1.0f;
    };

    // This system, or this one and every active one below it.
    void ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& action);
    void PlayOwn();
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles;
    std::mt19937 random;
    float playTime = 0.0f;
    float emissionDebt = 0.0f;
    bool isPlaying = false;
    bool isEmissionEnabled = true;
};

// Starts the effect of an object and of everything below it, emission switched on.
void PlayParticleSystem(SceneObject& particleObject);

}  // namespace pelmora
