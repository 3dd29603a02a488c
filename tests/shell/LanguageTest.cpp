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
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

using Locales = std::vector<std::string>;

// The language button's label names the language spoken now.
std::string LanguageLabel(Harness& harness) {
    // The full path picks out this button's label, since other buttons also have a child named
    // "Label".
    SceneObject* label = harness.GetEngine().ActiveScene().Find("Canvas/HomeHolder/MenuButtons/LanguageHolder/LanguageButton/Label");
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    return text ? text->text : "(no label)";
}

void StartHome(Harness& harness, const Locales& locales) {
    // Set before the scene loads, because the language is chosen at the start. The lambda keeps
    // its own copy, so it doesn't depend on the caller's list, which may be a temporary.
    Languages::SetPreferredLocalesSource([locales] { return locales; });
    // The agreement is behind us, so the menu takes the taps.
    harness.Settings().SetInt("showUrl", 1);
    ASSERT_TRUE(harness.LoadScene("HomeScreen"));
    harness.StepFrames(1);
}

struct LocaleCase {
    Locales preferred;
    std::string spoken;
    const char* label;
};

TEST(LanguageChoiceTest, TheFirstSpokenLocaleOfTheSystemDecidesAndEnglishIsTheFallback) {
    const std::vector<LocaleCase> cases{
        {{}, "en", "English"},
        {{"fr_FR", "de"}, "en", "English"},
        {{"zh_CN"}, "zh", "中文"},
        {{"zh-Hant-TW"}, "zh", "中文"},
        {{"fr_FR", "zh_TW", "en_US"}, "zh", "中文"},
        {{"en_GB", "zh_CN"}, "en", "English"},
        {{"ZH"}, "zh", "中文"},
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
    Harness harness;  // the string table says which languages the game speaks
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
    EXPECT_EQ(Languages::ForLocales(system, StringTable::SpokenLanguages()), "zh");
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
        EXPECT_EQ(StringTable::Current(), "zh");
        EXPECT_EQ(LanguageLabel(harness), "中文") << "the shown texts follow at once";
        EXPECT_EQ(harness.Settings().GetInt(LanguageManager::languageKey, -1), 1);
    }
    {
        // The system still prefers English; the saved choice wins.
        Harness harness({.dataFolder = folder});
        StartHome(harness, {"en_US"});
        EXPECT_EQ(StringTable::Current(), "zh");
        ASSERT_TRUE(harness.Tap("MenuButton"));
        harness.StepFrames(1);
        ASSERT_TRUE(harness.Tap("LanguageButton"));
        harness.StepFrames(1);
        EXPECT_EQ(LanguageLabel(harness), "English");
    }
    {
        Harness harness({.dataFolder = folder});
        StartHome(harness, {"zh_CN"});
        EXPECT_EQ(StringTable::Current(), "en");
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
    StringTable::SetCurrent("zh");
    for (const auto& [key, text] : chinese) EXPECT_EQ(StringTable::Get(key), text) << key;
    StringTable::SetCurrent("en");

    // A missing text is logged, never shown as an empty label.
    EXPECT_EQ(StringTable::Get("no.such.text"), "no.such.text");
    EXPECT_TRUE(harness.Log().Contains("no text for \"no.such.text\""));
}

// A language is a column of the table: a third one is spoken, offered by the switch, saved by
// its place and picked from the locales, with no line of code naming it.
TEST(LanguageSwitchTest, AThirdColumnOfTheTableIsALanguageTheSwitchStepsThrough) {
    TemporaryFolder assets;
    assets.Write("Text/strings.json", R"({
        "language.name": {"en": "English", "zh": "中文", "de": "Deutsch"},
        "loading": {"en": "Loading...", "zh": "加载中...", "de": "Laden..."},
        "only.two": {"en": "Two", "zh": "中文"}
    })");
    Harness harness(HarnessOptions{.assetsFolder = assets.Path()});
    StringTable::Reload();
    EXPECT_EQ(StringTable::SpokenLanguages(), (std::vector<std::string>{"en", "zh", "de"}));
    EXPECT_TRUE(harness.Log().Contains("\"only.two\" has no de text"));
    EXPECT_EQ(Languages::ForLocales({"fr_FR", "de_AT", "zh_CN"}, StringTable::SpokenLanguages()), "de");

    const std::vector<std::pair<std::string, int>> steps{{"zh", 1}, {"de", 2}, {"en", 0}};
    for (const auto& [language, saved] : steps) {
        LanguageManager::ToggleLanguage();
        EXPECT_EQ(StringTable::Current(), language);
        EXPECT_EQ(harness.Settings().GetInt(LanguageManager::languageKey, -1), saved);
    }
    StringTable::SetCurrent("de");
    EXPECT_EQ(StringTable::Get("loading"), "Laden...");
    EXPECT_EQ(StringTable::Get("only.two"), "Two") << "a missing text falls back to the first column";
    StringTable::SetCurrent("en");
}

}  // namespace
}  // namespace pelmora
