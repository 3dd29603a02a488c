// The language the game speaks: the system's preferred locales decide at the first start, the
// menu's switch overrides them and is remembered on the next launch, and every text of the game
// has both languages, the game's own quoted texts word for word.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/text/Language.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "rules/LanguageManager.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

using Locales = std::vector<std::string>;

// The language button's label names the language spoken now.
std::string LanguageLabel(Harness& harness) {
    SceneObject* label = harness.GetEngine().ActiveScene().Find("Canvas/HomeHolder/MenuButtons/LanguageHolder/LanguageButton/Label");
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    return text ? text->text : "(no label)";
}

void StartHome(Harness& harness, const Locales& locales) {
    Languages::SetPreferredLocalesSource([locales] { return locales; });
    // The agreement is behind us, so the menu takes the taps.
    harness.Settings().SetInt("showUrl", 1);
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
}

struct LocaleCase {
    Locales preferred;
    Language spoken;
    const char* label;
};

TEST(LanguageChoiceTest, TheFirstSpokenLocaleOfTheSystemDecidesAndEnglishIsTheFallback) {
    const std::vector<LocaleCase> cases{
        {{}, Language::English, "English"},
        {{"fr_FR", "de"}, Language::English, "English"},
        {{"zh_CN"}, Language::Chinese, "中文"},
        {{"zh-Hant-TW"}, Language::Chinese, "中文"},
        {{"fr_FR", "zh_TW", "en_US"}, Language::Chinese, "中文"},
        {{"en_GB", "zh_CN"}, Language::English, "English"},
        {{"ZH"}, Language::Chinese, "中文"},
    };
    for (const LocaleCase& locale : cases) {
        Harness harness;
        StartHome(harness, locale.preferred);
        const std::string list = ::testing::PrintToString(locale.preferred);
        EXPECT_EQ(StringTable::Current(), locale.spoken) << list;
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        EXPECT_EQ(LanguageLabel(harness), locale.label) << list;
    }
}

TEST(LanguageChoiceTest, TheSystemLocaleReachesTheGameThroughSdl) {
    const char* oldLang = getenv("LANG");
    const char* oldLanguage = getenv("LANGUAGE");
    const std::optional<std::string> savedLang = oldLang ? std::optional<std::string>(oldLang) : std::nullopt;
    const std::optional<std::string> savedLanguage = oldLanguage ? std::optional<std::string>(oldLanguage) : std::nullopt;
    setenv("LANG", "zh_CN.UTF-8", 1);
    unsetenv("LANGUAGE");
    const Locales system = Languages::SystemPreferredLocales();
    savedLang ? setenv("LANG", savedLang->c_str(), 1) : unsetenv("LANG");
    if (savedLanguage) setenv("LANGUAGE", savedLanguage->c_str(), 1);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.front(), "zh_CN");
    EXPECT_EQ(Languages::ForLocales(system), Language::Chinese);
}

TEST(LanguageSwitchTest, TheMenuSwitchOverridesTheLocaleAndIsRememberedOnTheNextLaunch) {
    const std::filesystem::path folder = Harness::MakeDataFolder();
    {
        Harness harness({.dataFolder = folder});
        StartHome(harness, {"en_US"});
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        ASSERT_TRUE(harness.Tap("LanguageButton"));
        harness.StepFrames(1);
        EXPECT_EQ(StringTable::Current(), Language::Chinese);
        EXPECT_EQ(LanguageLabel(harness), "中文") << "the shown texts follow at once";
        EXPECT_EQ(harness.Settings().GetInt(LanguageManager::languageKey, -1), static_cast<int>(Language::Chinese));
    }
    {
        // The system still prefers English; the saved choice wins.
        Harness harness({.dataFolder = folder});
        StartHome(harness, {"en_US"});
        EXPECT_EQ(StringTable::Current(), Language::Chinese);
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        ASSERT_TRUE(harness.Tap("LanguageButton"));
        harness.StepFrames(1);
        EXPECT_EQ(LanguageLabel(harness), "English");
    }
    {
        Harness harness({.dataFolder = folder});
        StartHome(harness, {"zh_CN"});
        EXPECT_EQ(StringTable::Current(), Language::English);
    }
    std::filesystem::remove_all(folder);
}

TEST(StringTableTest, EveryTextHasBothLanguagesAndTheGameOwnTextsStandWordForWord) {
    Harness harness;
    StringTable::Reload();
    EXPECT_TRUE(StringTable::Has("loading"));
    EXPECT_EQ(harness.Log().Count(LogLevel::Error), 0) << "the shipped table reads without a gap";
    const std::vector<std::pair<const char*, const char*>> english{
        {"final.picture.saved", "PICTURE SAVED"},
        {"final.picture.notSaved", "PICTURE NOT SAVED"},
        {"final.save.question", "Do you want to save picture?"},
        {"final.share.chooser", "SHARE IMAGE USING:"},
        {"video.unavailable.title", "Video not available"},
        {"video.unavailable.message", "Video is not available, please try again later."},
    };
    const std::vector<std::pair<const char*, const char*>> chinese{
        {"facePaint.home.question", "您想要回到首页吗？"},
        {"dressUp.home.question", "您想要回到首页吗？"},
        {"dressUp.previous.question", "您要回到上一步吗？."},
    };
    for (const auto& [key, text] : english) EXPECT_EQ(StringTable::Get(key), text) << key;
    StringTable::SetCurrent(Language::Chinese);
    for (const auto& [key, text] : chinese) EXPECT_EQ(StringTable::Get(key), text) << key;
    StringTable::SetCurrent(Language::English);

    // A missing text is logged, never shown as an empty label.
    EXPECT_EQ(StringTable::Get("no.such.text"), "no.such.text");
    EXPECT_TRUE(harness.Log().Contains("no text for \"no.such.text\""));
}

}  // namespace
}  // namespace pelmora
