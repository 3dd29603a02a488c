/*
 * Checks how an AudioSource keeps play state, volume and muting as simulated frames pass, with a
 * silent device that lists what was played. The fixture takes the harness's engine, adds an
 * AudioSystem if there is none, and puts one source with a half-second clip into the active scene.
 * Tests then step frames and compare the source with the device's list. The last test uses a bare
 * engine without the system and counts logged errors instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/SimulatedClock.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Half a second of silence at 8 kHz, mono: the silent device only needs the length.
std::shared_ptr<AudioClip> HalfSecondClip(const std::string& name) {
    const std::vector<std::int16_t> samples(4000);
    return AudioClip::FromSamples(name, samples, 1, 8000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Engine& engine = harness.GetEngine();
        AudioSystem* audio = engine.GetSystem<AudioSystem>();
        if (!audio) audio = &engine.AddSystem<AudioSystem>(std::make_unique<SilentAudioDevice>());
        // Null when the system was set up with another kind of device, so a test must assert it
        // before reading the played list.
        device = dynamic_cast<SilentAudioDevice*>(&audio->Device());
        SceneObject& object = harness.GetEngine().ActiveScene().CreateObject("steamSound");
        source = &object.AddComponent<AudioSource>();
        source->SetClip(HalfSecondClip("steam"));
    }

    Harness harness;
    SilentAudioDevice* device = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ASourcePlaysForItsClipsDurationOfGameTimeAndStops) {
    ASSERT_NE(device, nullptr) << "tests run on the silent device";
    source->SetVolume(0.4f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The 0.5 s clip lasts exactly 30 steps: it still plays after 29, and the 30th ends it.
    harness.StepFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    harness.StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    ASSERT_EQ(device->PlayedClips().size(), 1u);
    EXPECT_EQ(device->PlayedClips()[0].clipName, "steam");
    EXPECT_FLOAT_EQ(device->PlayedClips()[0].volume, 0.4f);

    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    // Two seconds are four lengths of the clip, so only looping can keep it playing. Muting is
    // recorded on the play and does not end it.
    harness.StepSeconds(2.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(device->PlayedClips().back().muted);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeClampsAndAHiddenSourceFallsSilent) {
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

    source->SetLoop(true);
    source->Play();
    // The source loops, so the clip running out cannot explain the stop.
    source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
    SceneObject& music = harness.GetEngine().ActiveScene().CreateObject("idleSound");
    AudioSource& idle = music.AddComponent<AudioSource>();
    idle.playOnAwake = true;
    idle.SetClip(HalfSecondClip("idle"));
    harness.StepFrames(1);
    EXPECT_TRUE(idle.IsPlaying());
}

TEST(AudioSourceWithoutSystemTest, PlaysNothingAndSaysSoOnce) {
    // A bare engine: the harness would bring an audio system.
    Log::SetStandardErrorEnabled(false);
    LogCapture capture;
    Engine engine(std::make_unique<SimulatedClock>(Harness::framesPerSecond));
    AudioSource& source = engine.ActiveScene().CreateObject("button").AddComponent<AudioSource>();
    source.SetClip(HalfSecondClip("button"));
    source.Play();
    // The second call meets the same missing system, yet the error count must stay at 1.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The switch is static, so left off it would silence later tests in the same process.
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace pelmora
