#pragma once
// The languages the game speaks and how one is picked: the player's own choice when there is
// one, else the first of the system's preferred locales that the game speaks, else English.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

enum class Language { English, Chinese };

namespace Languages {

// "en", "zh": the column names of the string table.
std::string_view Code(Language language);
// The language of a locale such as "zh_CN", "zh-Hant-TW" or "en_GB.UTF-8"; none when the game
// does not speak it.
std::optional<Language> OfLocale(std::string_view locale);
// The first locale in the list that the game speaks decides; English when none does.
Language ForLocales(const std::vector<std::string>& preferredLocales);

// The system's preferred locales, most preferred first (SDL_GetPreferredLocales), "zh_CN" form.
std::vector<std::string> SystemPreferredLocales();
// Where the game asks for them; tests put a list of their own here, {} restores the system's.
void SetPreferredLocalesSource(std::function<std::vector<std::string>()> source);
std::vector<std::string> PreferredLocales();

}  // namespace Languages
}  // namespace pelmora
