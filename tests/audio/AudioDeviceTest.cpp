/*
 * Checks audio clips and the two devices that play them. Clips come from samples in memory or from
 * a file, and a voice made by a device plays one clip at a time. The silent device runs on game
 * time handed to Advance and records its plays, so its tests are exact. The mixer device runs in
 * real time, so its test waits for a sound to end with a time limit.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/support/TestFiles.h"

namespace pelmora {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests cause errors on purpose, so the log is kept off standard error and TearDown
        // turns it on again.
        Log::SetStandardErrorEnabled(false);
        // The dummy driver lets the mixer open without sound hardware. It must be set before a
        // mixer device is created, and the last argument replaces any value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    // Half a second of a quiet square wave at 8 kHz, stereo.
    static std::shared_ptr<AudioClip> MakeClip(const std::string& name, double seconds = 0.5) {
        // Two values per moment, one for each channel: 0.5 s * 8000 * 2 = 8000 values.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 8000) * 2);
        // The sign flips every 20 values, which is 10 stereo frames, so the tone is 8000 / 20 =
        // 400 Hz.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 20) % 2 ? 2000 : -2000;
        return AudioClip::FromSamples(name, samples, 2, 8000);
    }
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndBadOnesAreRefused) {
    const auto memoryClip = MakeClip("button");
    ASSERT_NE(memoryClip, nullptr);
    EXPECT_DOUBLE_EQ(memoryClip->DurationSeconds(), 0.5);

    const auto fileClip = AudioClip::Load(PELMORA_SOURCE_DIR "/tests/audio/data/tone.ogg");
    ASSERT_NE(fileClip, nullptr);
    // The name is the file name without folder and extension.
    EXPECT_EQ(fileClip->Name(), "tone");
    EXPECT_NEAR(fileClip->DurationSeconds(), 0.25, 0.005);

    // Capturing starts after the good loads, so the count of 2 belongs to the two refusals: a
    // missing file, and three values that cannot be split into stereo pairs.
    LogCapture capture;
    EXPECT_EQ(AudioClip::Load(PELMORA_SOURCE_DIR "/tests/audio/data/missing.ogg"), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("odd", std::vector<std::int16_t>(3), 2, 8000), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST_F(AudioTest, AFileIsDecodedOnceWhileItsClipLivesAndNoLonger) {
    const std::string path = PELMORA_SOURCE_DIR "/tests/audio/data/tone.ogg";
    auto first = AudioClip::Load(path);
    ASSERT_NE(first, nullptr);
    // A second load of the same path returns the very same clip, not an equal copy.
    EXPECT_EQ(AudioClip::Load(path), first);

    // Same name, another file: never confused with the first.
    const std::filesystem::path folder = MakeTemporaryFolder("pelmora-clip");
    std::filesystem::copy_file(path, folder / "tone.ogg", std::filesystem::copy_options::overwrite_existing);
    // Both files give the name "tone", so a cache that went by name would return the first clip
    // here.
    const auto namesake = AudioClip::Load((folder / "tone.ogg").string());
    std::filesystem::remove_all(folder);
    ASSERT_NE(namesake, nullptr);
    EXPECT_NE(namesake, first);

    // The cache holds no clip by itself: once dropped, the chunk is freed and a load decodes anew.
    const std::weak_ptr<AudioClip> watcher = first;
    first.reset();
    EXPECT_TRUE(watcher.expired());
    const auto again = AudioClip::Load(path);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->DurationSeconds(), 0.25, 0.005);
}

TEST_F(AudioTest, SilentVoicePlaysForExactlyTheClipsDurationOfGameTime) {
    SilentAudioDevice device;
    auto voice = device.CreateVoice();
    voice->SetClip(MakeClip("camera"));
    voice->Play();
    // 29 frames make 0.483 s of a 0.5 s clip, so the voice still plays until the thirtieth.
    for (int frame = 0; frame < 29; ++frame) {
        EXPECT_TRUE(voice->IsPlaying()) << frame;
        device.Advance(1.0 / 60.0);
    }
    EXPECT_TRUE(voice->IsPlaying());
    device.Advance(1.0 / 60.0);  // 30 frames: half a second
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, SilentVoiceLoopsRestartsAndStops) {
    SilentAudioDevice device;
    auto idle = device.CreateVoice();
    idle->SetClip(MakeClip("idle"));
    idle->SetLoop(true);
    idle->Play();
    // 10.3 s is twenty rounds of the half-second clip and a part of the next, so only looping
    // keeps it playing.
    device.Advance(10.3);
    EXPECT_TRUE(idle->IsPlaying());
    idle->Stop();
    EXPECT_FALSE(idle->IsPlaying());

    auto button = device.CreateVoice();
    button->SetClip(MakeClip("button"));
    button->SetMuted(true);
    button->Play();
    device.Advance(0.4);
    button->Play();  // from the start again
    // 0.8 s have passed since the first Play, longer than the clip. Only the restart at 0.4 s
    // explains that it still sounds.
    device.Advance(0.4);
    EXPECT_TRUE(button->IsPlaying());
    // Giving a voice another clip stops it, and the new one waits for its own Play.
    button->SetClip(MakeClip("close"));
    EXPECT_FALSE(button->IsPlaying());

    auto withoutClip = device.CreateVoice();
    withoutClip->Play();
    EXPECT_FALSE(withoutClip->IsPlaying());

    const auto& played = device.PlayedClips();
    // Idle, button and the button's restart make three. The muted plays are recorded, while the
    // voice without a clip adds nothing.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clipName, "idle");
    EXPECT_EQ(played[1].clipName, "button");
    EXPECT_TRUE(played[1].muted);
    // The time is the device's own clock: 10.3 s for the idle loop plus 0.4 s before the restart.
    EXPECT_DOUBLE_EQ(played[2].atSeconds, 10.7);
}

TEST_F(AudioTest, TheSilentDeviceKeepsOnlyTheLatestPlays) {
    SilentAudioDevice device;
    auto voice = device.CreateVoice();
    voice->SetClip(MakeClip("tap"));
    // Well over the limit and not a multiple of it, so old entries must be dropped repeatedly and
    // the end does not fall on a round number.
    const std::size_t plays = SilentAudioDevice::maximumPlayedClips * 3 + 7;
    for (std::size_t play = 0; play < plays; ++play) {
        voice->Play();
        device.Advance(0.5);
    }
    ASSERT_EQ(device.PlayedClips().size(), SilentAudioDevice::maximumPlayedClips);
    // Play number n, counted from 0, starts at 0.5 * n seconds, so the last one is at plays - 1.
    EXPECT_DOUBLE_EQ(device.PlayedClips().back().atSeconds, 0.5 * static_cast<double>(plays - 1)) << "the newest is kept";
}

TEST_F(AudioTest, VolumeIsClampedAndAVoiceMayOutliveItsDevice) {
    // Declared outside the block, so it is still there once the device has been destroyed.
    // Everything after that must work without the device.
    std::unique_ptr<AudioVoice> voice;
    {
        SilentAudioDevice device;
        voice = device.CreateVoice();
    }
    voice->SetVolume(1.5f);
    EXPECT_EQ(voice->Volume(), 1.0f);
    voice->SetVolume(-1.0f);
    EXPECT_EQ(voice->Volume(), 0.0f);
    voice->SetClip(MakeClip("shout"));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
}

// Waits on the mixer's own clock, with a bound so a stuck channel fails instead of hanging.
template <typename Condition>
bool WaitFor(Condition condition) {
    // The steady clock only moves forward, so a change of the system time cannot stretch or cut
    // the three seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST_F(AudioTest, MixerVoicesKeepTheirOwnChannels) {
    auto device = MixerAudioDevice::Create();
    ASSERT_NE(device, nullptr);
    auto first = device->CreateVoice();
    auto second = device->CreateVoice();
    // The first clip is very short so that its channel frees quickly, while the second loops and
    // lasts until it is stopped.
    first->SetClip(MakeClip("button", 0.05));
    second->SetClip(MakeClip("idle"));
    second->SetLoop(true);

    first->Play();
    EXPECT_TRUE(first->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return !first->IsPlaying(); }));
    // The freed channel goes to the next sound; the finished voice must not claim it.
    second->Play();
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(first->IsPlaying());
    // The first voice has ended and its old channel may now belong to the second. Stopping it must
    // not silence the other sound.
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
    second->SetMuted(true);
    EXPECT_TRUE(second->IsPlaying());
    second->Stop();
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioTest, MixerAddsChannelsRatherThanCutASound) {
    auto device = MixerAudioDevice::Create();
    ASSERT_NE(device, nullptr);
    const auto clip = MakeClip("steam");
    std::vector<std::unique_ptr<AudioVoice>> voices;
    // All forty loop, so no channel frees itself along the way and each voice needs one of its own
    // at the same time.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(device->CreateVoice());
        voices.back()->SetClip(clip);
        voices.back()->SetLoop(true);
        voices.back()->Play();
    }
    for (const auto& voice : voices) EXPECT_TRUE(voice->IsPlaying());
}

}  // namespace
}  // namespace pelmora
