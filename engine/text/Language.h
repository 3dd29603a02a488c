#pragma once
// How the game picks the language it speaks. A language is a column of the string table, named
// by its code ("en", "zh"): the game speaks whatever columns the table holds. The player's own
// choice wins when there is one, else the first of the system's preferred locales that the
// game speaks, else the table's first column.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::Languages {

// The spoken language of a locale such as "zh_CN", "zh-Hant-TW" or "en_GB.UTF-8": its
// language part, when `spoken` holds it.
std::optional<std::string> OfLocale(std::string_view locale, const std::vector<std::string>& spoken);
// The first locale in the list that the game speaks decides; the first spoken language when
// none does.
std::string ForLocales(const std::vector<std::string>& preferredLocales, const std::vector<std::string>& spoken);

// The system's preferred locales, most preferred first (SDL_GetPreferredLocales), "zh_CN" form.
std::vector<std::string> SystemPreferredLocales();
// Where the game asks for them; tests put a list of their own here, {} restores the system's.
void SetPreferredLocalesSource(std::function<std::vector<std::string>()> source);
std::vector<std::string> PreferredLocales();

}  // namespace pelmora::Languages
