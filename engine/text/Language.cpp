#include "engine/text/Language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace pelmora::Languages {
namespace {

std::function<std::vector<std::string>()>& Source() {
    static std::function<std::vector<std::string>()> source;
    return source;
}

std::string LanguagePart(std::string_view locale) {
    // "zh-Hant-TW" is cut at index 2 and leaves "zh"; without a separator the search gives npos
    // and substr keeps the whole string.
    const std::size_t end = locale.find_first_of("_-.@");
    std::string part(locale.substr(0, end));
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return part;
}

}  // namespace

std::optional<std::string> OfLocale(std::string_view locale, const std::vector<std::string>& spoken) {
    std::string language = LanguagePart(locale);
    if (std::find(spoken.begin(), spoken.end(), language) == spoken.end()) return std::nullopt;
    return language;
}

std::string ForLocales(const std::vector<std::string>& preferredLocales, const std::vector<std::string>& spoken) {
    for (const std::string& locale : preferredLocales) {
        if (std::optional<std::string> language = OfLocale(locale, spoken)) return *language;
    }
    return spoken.empty() ? std::string() : spoken.front();
}

std::vector<std::string> SystemPreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // SDL ends the list with an entry whose language is null. A null list skips the loop and is
    // harmless to SDL_free.
    for (const SDL_Locale* entry = list; entry && entry->language; ++entry) {
        locales.push_back(entry->country ? std::string(entry->language) + "_" + entry->country : std::string(entry->language));
    }
    SDL_free(list);
    return locales;
}

void SetPreferredLocalesSource(std::function<std::vector<std::string>()> source) { Source() = std::move(source); }

std::vector<std::string> PreferredLocales() { return Source() ? Source()() : SystemPreferredLocales(); }

}  // namespace pelmora::Languages
