#pragma once
// Every text a child or a parent reads, in every language the game speaks, from one table:
// assets/Text/strings.json, {"key": {"en": "...", "zh": "..."}}. Texts are looked up in the
// current language; "{name}" in a text is filled from the arguments of Format.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/text/Language.h"

namespace pelmora {

class StringTable {
public:
    static constexpr const char* tablePath = "Text/strings";

    // The text in the current language. A key the table lacks, or a language it has no text
    // for, logs an error and shows the English text, else the key itself: never an empty label.
    static std::string Get(std::string_view key);
    static std::string Format(std::string_view key, const std::map<std::string, std::string, std::less<>>& arguments);
    static bool Has(std::string_view key);

    static Language Current();
    static void SetCurrent(Language language);
    // Moves on with every change of language, so a shown text knows when to refresh.
    static std::uint64_t Revision();

    // Reads the table again from the assets folder (a test pointing Resources elsewhere).
    static void Reload();
};

}  // namespace pelmora
