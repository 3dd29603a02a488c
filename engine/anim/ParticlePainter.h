#pragma once
// Draws particle effects for the scene renderer, as a world pass after the world sprites:
//   renderer.AddWorldPass(&ParticlePainter::DrawAll);
// Each particle is its effect's sprite (or a square of its colour) centred on the particle.

namespace pelmora {

class Engine;
class ParticleSystem;
class ScenePainter;

class ParticlePainter {
public:
    // Every effect on active objects of both scenes: far ones (larger depth) first, then in
    // hierarchy order, like world sprites.
    static void DrawAll(Engine& engine, ScenePainter& painter);
    static void Draw(const ParticleSystem& system, ScenePainter& painter);
};

}  // namespace pelmora
