#include "rules/LanguageManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/text/StringTable.h"
#include "rules/FirstInstance.h"

namespace pelmora {

LanguageManager* LanguageManager::instance = nullptr;

void LanguageManager::Awake() { ClaimFirstInstance(instance, *this); }

void LanguageManager::Start() {
    if (instance != this) return;
    const Language language = ChosenAtStart();
    StringTable::SetCurrent(language);
    Log::Info("language: " + std::string(Languages::Code(language)));
}

void LanguageManager::OnDestroy() { ReleaseInstance(instance, *this); }

Language LanguageManager::ChosenAtStart() {
    if (Settings::HasKey(languageKey)) {
        const std::int32_t stored = Settings::GetInt(languageKey);
        if (stored == static_cast<std::int32_t>(Language::English)) return Language::English;
        if (stored == static_cast<std::int32_t>(Language::Chinese)) return Language::Chinese;
        Log::Warning("stored language " + std::to_string(stored) + " is unknown; the system's locales decide");
    }
    return Languages::ForLocales(Languages::PreferredLocales());
}

void LanguageManager::ToggleLanguage() {
    const Language next = StringTable::Current() == Language::English ? Language::Chinese : Language::English;
    StringTable::SetCurrent(next);
    Settings::SetInt(languageKey, static_cast<std::int32_t>(next));
}

}  // namespace pelmora
