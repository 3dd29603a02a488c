// A spa tool held until its whole job is done answers once: the chime, sparkles over the face
// and her smile; a job undone again (Restart) answers again; with the sound off only the sound
// stays away.

#include "engine/anim/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "platform/paint/PaintSurface.h"
#include "scenes/spa/SpaSalonImages.h"
#include "kit/GirlReaction.h"
#include "rules/SoundManager.h"
#include "salons/spa/AreaDoneWatch.h"
#include "salons/spa/SpaSalonController.h"
#include "kit/ToolController.h"
#include "tests/spa/SpaScene.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class SpaRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        sponge = &scene.Object("Sponge");
        soap = &PartOf<PaintSurface>(*scene.Spa().soapTarget);
        scene.Silence();
    }

    // The sponge held in the air while the foam is laid over `share` of the face's rows.
    void HoldSpongeOverFoam(float share) {
        const std::shared_ptr<Texture> foam = Resources::LoadTexture(SpaImages::foam);
        Texture face(soap->Width(), soap->Height(), std::vector<std::uint8_t>(soap->PixelBuffer().begin(), soap->PixelBuffer().end()));
        const std::size_t rowBytes = static_cast<std::size_t>(soap->Width()) * 4;
        const auto rows = static_cast<std::size_t>(share * static_cast<float>(soap->Height()));
        std::copy_n(foam->Pixels().begin(), rows * rowBytes, face.MutablePixels().begin());
        soap->SetDrawingTexture(face);
        PartOf<ToolController>(*sponge).selected = true;
        scene.StepFrames(AreaDoneWatch::framesBetweenChecks * 2 + 2);
    }

    bool IsSmiling() { return PartOf<GirlReaction>(scene.Object("Mouth")).IsSmiling(); }
    int Sparkles() {
        int count = 0;
        for (const ParticleSystem* burst : scene.Game().GetEngine().FindComponentsOfType<ParticleSystem>()) {
            if (burst->GetSceneObject().Name() == "RewardSparkles") count += burst->ParticleCount();
        }
        return count;
    }

    SpaScene scene;
    SceneObject* sponge = nullptr;
    PaintSurface* soap = nullptr;
};

TEST_F(SpaRewardTest, TheWholeFaceFoamedAnswersOnceAndAgainAfterARestart) {
    HoldSpongeOverFoam(0.5f);
    EXPECT_FALSE(scene.IsPlaying("sparkle")) << "half the face is not the job done";
    EXPECT_FALSE(IsSmiling());

    HoldSpongeOverFoam(1.0f);
    EXPECT_TRUE(scene.IsPlaying("sparkle"));
    EXPECT_TRUE(IsSmiling());
    EXPECT_GT(Sparkles(), 0);

    scene.Silence();
    scene.StepFrames(30);
    EXPECT_FALSE(scene.IsPlaying("sparkle")) << "a job answers once, not every check";
    scene.Game().StepSeconds(GirlReaction::smileSeconds);
    EXPECT_FALSE(IsSmiling());

    PartOf<ToolController>(*sponge).selected = false;
    scene.Spa().isDirty = true;
    scene.Spa().Restart();
    HoldSpongeOverFoam(0.2f);
    HoldSpongeOverFoam(1.0f);
    EXPECT_TRUE(scene.IsPlaying("sparkle")) << "the face dirty again is a new job";
}

TEST_F(SpaRewardTest, AJobFinishedJustAsTheToolIsLetGoStillAnswers) {
    HoldSpongeOverFoam(0.5f);
    // The last stroke and the release fall between two checks.
    const std::shared_ptr<Texture> foam = Resources::LoadTexture(SpaImages::foam);
    soap->SetDrawingTexture(*foam);
    PartOf<ToolController>(*sponge).selected = false;
    scene.StepFrames(1);
    EXPECT_TRUE(scene.IsPlaying("sparkle"));
}

TEST_F(SpaRewardTest, WithTheSoundOffSheStillSmilesAndTheSparklesStillShow) {
    SoundManager::Instance()->ToogleSound();
    HoldSpongeOverFoam(1.0f);
    EXPECT_FALSE(scene.IsPlaying("sparkle"));
    EXPECT_TRUE(IsSmiling());
    EXPECT_GT(Sparkles(), 0);
}

TEST_F(SpaRewardTest, EveryPimpleGoneIsTheRemoversJobDone) {
    SceneObject& remover = scene.Object("PimpleRemover");
    auto& tool = PartOf<ToolController>(remover);
    tool.selected = true;
    const std::vector<SceneObject*> pimples = scene.Spa().dirtTarget->Children().ToVector();
    for (std::size_t i = 0; i + 1 < pimples.size(); ++i) pimples[i]->SetActive(false);
    scene.StepFrames(AreaDoneWatch::framesBetweenChecks * 2 + 2);
    EXPECT_FALSE(scene.IsPlaying("sparkle")) << "one pimple is left";
    pimples.back()->SetActive(false);
    scene.StepFrames(AreaDoneWatch::framesBetweenChecks * 2 + 2);
    EXPECT_TRUE(scene.IsPlaying("sparkle"));
}

}  // namespace
}  // namespace pelmora
