// Captions of the voice lines: off at first, turned on from a menu and remembered; while on, the
// strip shows the line being spoken, in the current language, for as long as it plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "rules/CaptionManager.h"
#include "rules/LanguageManager.h"
#include "rules/SoundManager.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Null while no strip is in the scene, which is how the tests tell that no caption is showing.
SceneObject* Strip(Harness& harness) { return harness.Find("CaptionStrip"); }
std::string Caption(Harness& harness) {
    SceneObject* strip = Strip(harness);
    const Text* text = strip ? strip->FindChild("Caption")->GetComponent<Text>() : nullptr;
    return text ? text->text : "(no caption)";
}

void StartHome(Harness& harness) {
    // Set before the scene loads, so the home screen starts with it and its menu can be tapped.
    harness.Settings().SetInt("showUrl", 1);
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
}

TEST(CaptionsTest, OffByDefaultThenTheSpokenLineShowsWhileItPlaysAndTheSwitchIsRemembered) {
    // Both launches share this folder. The blocks destroy the first harness before the second one
    // starts, so the choice can cross over only through the saved settings.
    const std::filesystem::path folder = Harness::MakeDataFolder();
    {
        Harness harness({.dataFolder = folder});
        StartHome(harness);
        // A line has to be playing here, or the missing strip would prove nothing about the
        // switch.
        SoundManager::Play("chose");
        harness.StepFrames(2);
        EXPECT_EQ(Strip(harness), nullptr) << "captions start off";

        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        ASSERT_TRUE(harness.Tap("CaptionsButton"));
        harness.StepFrames(1);
        EXPECT_EQ(harness.Settings().GetInt(CaptionManager::captionsKey, 0), 1);
        SceneObject* button = harness.Find("CaptionsButton");
        SceneObject* label = button ? button->FindChild("Label") : nullptr;
        const Text* words = label ? label->GetComponent<Text>() : nullptr;
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->text, "Captions on");
    }
    {
        Harness harness({.dataFolder = folder});
        StartHome(harness);
        // Nothing was tapped in this launch, so the state comes from the settings of the first.
        ASSERT_TRUE(CaptionManager::AreCaptionsOn());
        SoundManager::Play("ouch!");
        harness.StepFrames(2);
        ASSERT_NE(Strip(harness), nullptr);
        EXPECT_EQ(Caption(harness), "Ouch! I needed that!");
        // The strip goes with the line.
        ASSERT_TRUE(harness.RunUntil([&] { return Strip(harness) == nullptr; }, 5.0));

        // The strip speaks the current language, and shouts carry their own words.
        LanguageManager::ToggleLanguage();
        // No Play call here: the scene speaks by itself when it starts, and the language was
        // switched beforehand.
        ASSERT_TRUE(harness.LoadScene("SelectMenu"));
        harness.StepFrames(2);
        EXPECT_EQ(Caption(harness), "选一家沙龙吧！") << "the selection screen says its line";
        // Waits until the strip is gone, so the next caption can't be left over from the selection
        // screen's line.
        ASSERT_TRUE(harness.RunUntil([&] { return Strip(harness) == nullptr; }, 5.0));
        SoundManager::Instance()->PlayRandomShout();
        harness.StepFrames(2);
        // Which shout plays is random, so only the ending is checked. The full-width exclamation
        // mark sets it apart from English captions, which use the ASCII one, and from the text for
        // a missing strip.
        EXPECT_TRUE(Caption(harness).ends_with("！")) << Caption(harness);
    }
    std::filesystem::remove_all(folder);
}

TEST(CaptionsTest, EveryVoiceLineAndShoutHasItsWordsInBothLanguages) {
    Harness harness;
    StartHome(harness);
    SoundManager& sound = *SoundManager::Instance();
    std::vector<std::string> clips;
    for (AudioSource* source : sound.ChildSources()) {
        if (source->Clip() && source->Clip()->Name().find("voice_") != std::string::npos) clips.push_back(source->Clip()->Name());
    }
    for (const auto& shout : sound.shouts) clips.push_back(shout->Name());
    ASSERT_EQ(clips.size(), 18u) << "eleven voice lines and seven shouts";
    for (const std::string& clip : clips) {
        EXPECT_FALSE(CaptionManager::Instance()->CaptionOf(clip).empty()) << clip;
    }
    // In Chinese, not the English fallback.
    LanguageManager::ToggleLanguage();
    for (const std::string& clip : clips) {
        const std::string caption = CaptionManager::Instance()->CaptionOf(clip);
        EXPECT_TRUE(std::any_of(caption.begin(), caption.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }))
            << clip << ": " << caption;
    }
}

}  // namespace
}  // namespace pelmora
