#include "rules/LanguageManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/text/Language.h"
#include "engine/text/StringTable.h"
#include "rules/FirstInstance.h"

namespace pelmora {

LanguageManager* LanguageManager::instance = nullptr;

void LanguageManager::Awake() { ClaimFirstInstance(instance, *this); }

void LanguageManager::Start() {
    if (instance != this) return;
    const std::string language = ChosenAtStart();
    StringTable::SetCurrent(language);
    Log::Info("language: " + language);
}

void LanguageManager::OnDestroy() { ReleaseInstance(instance, *this); }

std::string LanguageManager::ChosenAtStart() {
    const std::vector<std::string>& spoken = StringTable::SpokenLanguages();
    if (Settings::HasKey(languageKey)) {
        const std::int32_t stored = Settings::GetInt(languageKey);
        if (stored >= 0 && static_cast<std::size_t>(stored) < spoken.size()) {
            return spoken[static_cast<std::size_t>(stored)];
        }
        Log::Warning("stored language " + std::to_string(stored) + " is unknown; the system's locales decide");
    }
    return Languages::ForLocales(Languages::PreferredLocales(), spoken);
}

void LanguageManager::ToggleLanguage() {
    const std::vector<std::string>& spoken = StringTable::SpokenLanguages();
    const auto current = std::find(spoken.begin(), spoken.end(), StringTable::Current());
    // The next column of the table, round to the first after the last.
    const std::size_t next =
        current == spoken.end() ? 0 : (static_cast<std::size_t>(current - spoken.begin()) + 1) % spoken.size();
    StringTable::SetCurrent(spoken[next]);
    Settings::SetInt(languageKey, static_cast<std::int32_t>(next));
}

}  // namespace pelmora
