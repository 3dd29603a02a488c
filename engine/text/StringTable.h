#pragma once
// Every text a child or a parent reads, in every language the game speaks, from one table:
// assets/Text/strings.json, {"key": {"en": "...", "zh": "..."}}. A language is a column: the
// languages are the columns of the entry "language.name" (each names itself there, for the
// menu's switch), in the file's order, the first one the fallback. Texts are looked up in the
// current language; "{name}" in a text is filled from the arguments of Format.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class StringTable {
public:
    static constexpr const char* tablePath = "Text/strings";

    // The text in the current language. A key the table lacks, or a language it has no text
    // for, logs an error and shows the English text, else the key itself: never an empty label.
    static std::string Get(std::string_view key);
    static std::string Format(std::string_view key, const std::map<std::string, std::string, std::less<>>& arguments);
    static bool Has(std::string_view key);

    // The table's languages by code, in its order; never empty (a table without the entry
    // "language.name" is logged and read as the one column "en").
    static const std::vector<std::string>& SpokenLanguages();
    // The code of the language spoken now: the table's first until one is set.
    static std::string Current();
    static void SetCurrent(std::string_view language);
    // Moves on with every change of language, so a shown text knows when to refresh.
    static std::uint64_t Revision();

    // Reads the table again from the assets folder (a test pointing Resources elsewhere).
    static void Reload();
};

}  // namespace pelmora
