/*
 * Checks particle effects: how many particles are alive, that a seed repeats them, how children,
 * limits and durations act, and that the renderer puts them on the right pixels. An effect emits
 * after Play while the harness steps the animation system, and the tests read its particles
 * through ForEachParticle. Expected counts come from the emission rate times the elapsed time, for
 * as long as no particle has reached its lifetime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Texture.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { if (!harness.GetEngine().GetSystem<AnimationSystem>()) harness.GetEngine().AddSystem<AnimationSystem>(); }

    // Creates an effect at the scene root, or below the given parent. The scene owns it, so the
    // returned reference lasts as long as its object. At 60 particles a second and a lifetime of
    // 0.5 s, about 30 are alive at most, unless a test changes the settings.
    ParticleSystem& AddSteam(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = harness.GetEngine().ActiveScene().CreateObject(name, parent);
        ParticleSystem& steam = object.AddComponent<ParticleSystem>();
        steam.settings = {.emissionRate = 60.0f, .speed = 2.0f, .spreadAngle = 40.0f, .lifetime = 0.5f,
                          .gravity = {0.0f, -1.0f}, .seed = 7};
        return steam;
    }

    // Copies the views in the order the system visits them, oldest first, so front and back can be
    // compared by age.
    static std::vector<ParticleView> Views(const ParticleSystem& system) {
        std::vector<ParticleView> views;
        system.ForEachParticle([&views](const ParticleView& view) { views.push_back(view); });
        return views;
    }

    Harness harness;
};

TEST_F(ParticleSystemTest, ParticlesComeWhileEmissionIsOnAndDieAfterTheirLifetime) {
    ParticleSystem& steam = AddSteam("SteamTip");
    // An added effect stays idle until it is told to play, even while time passes.
    harness.StepSeconds(0.5);
    EXPECT_EQ(steam.ParticleCount(), 0);
    EXPECT_FALSE(steam.IsPlaying());

    steam.Play();
    EXPECT_TRUE(steam.IsEmitting());
    harness.StepSeconds(0.25);
    // 60 a second for 0.25 s makes 15, and none has reached its lifetime of 0.5 s yet.
    EXPECT_NEAR(steam.ParticleCount(), 15, 1);
    // Thrown upwards within the cone, fading as they age (the oldest comes first).
    const std::vector<ParticleView> views = Views(steam);
    EXPECT_GT(views.front().position.y, 0.1f);
    EXPECT_LT(views.front().color.a, views.back().color.a);
    // In 0.25 s gravity pulls down by only about 0.03 units, far less than the throw lifts the
    // older particles, so none drops below its origin.
    for (const ParticleView& view : views) EXPECT_GE(view.position.y, 0.0f);

    steam.SetEmission(false);
    EXPECT_FALSE(steam.IsEmitting());
    EXPECT_TRUE(steam.IsPlaying());
    // A full lifetime passes with emission off, so even the youngest particle has died.
    harness.StepSeconds(0.5);
    EXPECT_EQ(steam.ParticleCount(), 0);

    // Emission switched on again carries on without another Play.
    steam.SetEmission(true);
    harness.StepSeconds(0.25);
    EXPECT_GT(steam.ParticleCount(), 0);
    steam.Stop();
    harness.StepSeconds(0.5);
    EXPECT_EQ(steam.ParticleCount(), 0);
    EXPECT_FALSE(steam.IsPlaying());
}

// The two effects are stepped together, so they match only if each draws from its own random
// sequence. Sharing one would hand them different numbers.
TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& first = AddSteam("First");
    ParticleSystem& second = AddSteam("Second");
    first.Play();
    second.Play();
    harness.StepSeconds(0.3);
    const std::vector<ParticleView> firstViews = Views(first);
    const std::vector<ParticleView> secondViews = Views(second);
    ASSERT_EQ(firstViews.size(), secondViews.size());
    ASSERT_FALSE(firstViews.empty());
    for (std::size_t index = 0; index < firstViews.size(); ++index) {
        EXPECT_EQ(firstViews[index].position, secondViews[index].position);
        EXPECT_EQ(firstViews[index].color, secondViews[index].color);
    }
    // Within one effect the spread still varies.
    EXPECT_NE(firstViews.front().position.x, firstViews.back().position.x);
}

TEST_F(ParticleSystemTest, PlayingAnObjectStartsItsChildrenAndBurstsRespectTheLimit) {
    ParticleSystem& water = AddSteam("Shower");
    ParticleSystem& drops = AddSteam("Drops", &water.GetSceneObject());
    // The burst asks for ten times the limit, so the count must stop at 50.
    drops.settings.burstCount = 500;
    drops.settings.maxParticles = 50;
    // Switched off first, so the check below shows that playing the object turns emission on
    // again.
    water.SetEmission(false);
    PlayParticleSystem(water.GetSceneObject());
    EXPECT_TRUE(water.IsEmitting());
    EXPECT_TRUE(drops.IsEmitting());
    // No frame was stepped since the start, so the burst has to come from the play call itself.
    EXPECT_EQ(drops.ParticleCount(), 50);

    // Hidden, an effect drops its particles and stops.
    water.GetSceneObject().SetActive(false);
    // Only the parent was hidden, yet the child's particles must go as well.
    EXPECT_EQ(drops.ParticleCount(), 0);
    EXPECT_FALSE(water.IsPlaying());
}

TEST_F(ParticleSystemTest, AFiniteEffectEmitsForItsDurationOnly) {
    ParticleSystem& sparkle = AddSteam("Sparkle");
    sparkle.settings.isLooping = false;
    sparkle.settings.duration = 0.2f;
    sparkle.Play();
    harness.StepSeconds(0.4);
    EXPECT_FALSE(sparkle.IsEmitting());
    const int count = sparkle.ParticleCount();
    // Emission lasts 0.2 s at 60 a second, which makes 12. After 0.4 s the oldest is still younger
    // than 0.5 s, so this is the total ever emitted.
    EXPECT_NEAR(count, 12, 1);
    harness.StepSeconds(0.05);
    // With emission over, the count may fall but never rise.
    EXPECT_LE(sparkle.ParticleCount(), count);
}

TEST_F(ParticleSystemTest, TheRendererDrawsParticlesWhereTheyAre) {
    // One still red particle, two world units wide, a unit right of the centre.
    ParticleSystem& spark = AddSteam("Spark");
    spark.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Replaces all the settings from AddSteam. A rate of 0 with a burst of 1 gives exactly one
    // particle, and without fading its red stays pure.
    spark.settings = {.color = {1.0f, 0.0f, 0.0f, 1.0f}, .emissionRate = 0.0f, .burstCount = 1, .speed = 0.0f,
                      .startSize = 2.0f, .fadeOut = false};
    spark.Play();
    // The capture follows Play with no step between, so the particle is still at its starting
    // place.
    const std::shared_ptr<Texture> frame = harness.Renderer().CaptureNow(harness.GetEngine());
    ASSERT_NE(frame, nullptr);
    // The default camera shows 10 units over 1920 pixels: 192 pixels per unit.
    const auto pixel = [&frame](int x, int y) {
        // Pixels are stored row by row with four bytes each. The fourth is left out of the
        // comparison.
        const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame->Width()) +
                                    static_cast<std::size_t>(x)) * 4;
        return std::array<int, 3>{frame->Pixels()[offset], frame->Pixels()[offset + 1], frame->Pixels()[offset + 2]};
    };
    // The picture's centre is at (540, 960). One unit right is x = 732, and a width of two units
    // covers 540 to 924, so x = 982 and x = 490 must both stay black.
    EXPECT_EQ(pixel(540 + 192, 960), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(540 + 192 + 250, 960), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(pixel(540 - 50, 960), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace pelmora
