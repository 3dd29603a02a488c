#include "kit/TouchReward.h"

#include <array>
#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/GirlReaction.h"
#include "rules/SoundManager.h"
#include "kit/CanvasParticles.h"

namespace pelmora {
namespace {

// In front of what they celebrate (smaller z is nearer the viewer).
constexpr float inFront = 40.0f;
constexpr int confettiKinds = 6;

// Over the scene's canvases and its pop-ups, below the caption strip and the ad cards.
constexpr int rewardSortingOrder = 850;
constexpr const char* overlayName = "Rewards";

// A canvas of the scene's own for the rewards, made the first time one is given: a burst shows
// over everything of the scene, the pop-up that tells of a saved picture included.
SceneObject& Root(SceneObject& where) {
    Scene& scene = where.GetScene();
    for (SceneObject* root : scene.RootObjects()) {
        if (root->Name() == overlayName && !root->IsDestroyed()) return *root;
    }
    Canvas& overlay = Canvas::Create(scene, overlayName);
    overlay.sortingOrder = rewardSortingOrder;
    return overlay.GetSceneObject();
}

// One emitter per name and root, made the first time it is needed and kept for the scene; each
// burst brings its own look.
ParticleSystem& Emitter(SceneObject& where, std::string_view name, const ParticleSettings& look) {
    SceneObject& root = Root(where);
    SceneObject* holder = root.FindChild(name);
    if (!holder) {
        holder = &RectTransform::Create(root, std::string(name), {.sizeDelta = {10.0f, 10.0f}}).GetSceneObject();
        holder->AddComponent<ParticleSystem>();
        // Drawn among the canvas's graphics: world effects are drawn before every canvas.
        holder->AddComponent<CanvasParticles>();
    }
    ParticleSystem* particles = holder->GetComponent<ParticleSystem>();
    if (!particles) particles = &holder->AddComponent<ParticleSystem>();
    particles->settings = look;
    const Vector3 at = where.GetTransform().Position();
    holder->GetTransform().SetPosition({at.x, at.y, root.GetTransform().Position().z - inFront});
    return *particles;
}

ParticleSettings Burst(std::optional<Sprite> sprite, int count, float speed, float size, std::uint32_t seed) {
    return {.sprite = std::move(sprite),
            .color = {1.0f, 1.0f, 1.0f, 1.0f},
            .emissionRate = 0.0f,
            .burstCount = count,
            .speed = speed,
            .speedVariation = 0.6f,
            .spreadAngle = 360.0f,
            .lifetime = 0.9f,
            .startSize = size,
            .endSizeFactor = 0.2f,
            .gravity = {0.0f, -300.0f},
            .isLooping = false,
            .duration = 0.05f,
            .seed = seed};
}

void Sparkle(SceneObject& where, int count, float speed) {
    Emitter(where, "RewardSparkles", Burst(Resources::LoadSprite(TouchReward::sparklePicture), count, speed, 80.0f, 7)).Play();
    Emitter(where, "RewardStars", Burst(Resources::LoadSprite(TouchReward::starPicture), count / 2, speed * 0.75f, 50.0f, 11)).Play();
}

void GirlAnswers(const Engine& engine) {
    for (GirlReaction* girl : engine.FindComponentsOfType<GirlReaction>()) {
        if (girl->GetSceneObject().IsActiveInHierarchy()) girl->React();
    }
}

}  // namespace

std::vector<std::string> TouchReward::Images() { return {sparklePicture, starPicture, confettiSheet}; }

void TouchReward::AreaDone(SceneObject& where) {
    SoundManager::Play(areaDoneSound);
    // The whole job: a wide burst over it.
    Sparkle(where, 32, 900.0f);
    GirlAnswers(where.GetScene().GetEngine());
}

void TouchReward::ItemOn(SceneObject& where) {
    SoundManager::Play(itemOnSound);
    Sparkle(where, 14, 520.0f);
    GirlAnswers(where.GetScene().GetEngine());
}

void TouchReward::PictureSaved(SceneObject& where) {
    SoundManager::Play(celebrationSound);
    SoundManager::Play(pictureSavedVoice);
    const std::vector<Sprite> pieces = Resources::LoadAllSprites(confettiSheet);
    // Each kind of piece from its own emitter, all falling from above the middle of the screen.
    for (int kind = 0; kind < confettiKinds && kind < static_cast<int>(pieces.size()); ++kind) {
        ParticleSettings look = Burst(pieces[static_cast<std::size_t>(kind)], 24, 1200.0f, 48.0f, 23u + static_cast<std::uint32_t>(kind));
        look.lifetime = 3.0f;
        look.endSizeFactor = 1.0f;
        look.direction = 90.0f;
        look.spreadAngle = 150.0f;
        look.gravity = {0.0f, -900.0f};
        Emitter(where, "Confetti" + std::to_string(kind), look).Play();
    }
    GirlAnswers(where.GetScene().GetEngine());
}

}  // namespace pelmora
