#include "engine/text/StringTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

using Texts = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

struct Table {
    Texts texts;
    std::vector<std::string> languages;
};

struct TableState {
    std::optional<Table> table;
    std::uint64_t readFromRoot = 0;
    // Empty: the table's first language.
    std::string current;
    std::uint64_t revision = 1;
};

TableState& State() {
    static TableState state;
    return state;
}

// The entry that names every language in its own words; its columns are the languages.
constexpr const char* languageNamesKey = "language.name";
// What a table that names no language is read as, so the game still speaks one.
constexpr const char* languageOfUnnamedTable = "en";

std::vector<std::string> LanguagesOf(const nlohmann::ordered_json& table) {
    std::vector<std::string> languages;
    for (const auto& [key, entry] : table.items()) {
        if (key != languageNamesKey || !entry.is_object()) continue;
        for (const auto& [language, name] : entry.items()) {
            if (name.is_string() && !name.get<std::string>().empty()) languages.push_back(language);
        }
    }
    if (languages.empty()) {
        Log::Error(std::string(StringTable::tablePath) + ": no \"" + languageNamesKey +
                   "\" entry naming the languages; only " + languageOfUnnamedTable + " is read");
        languages.push_back(languageOfUnnamedTable);
    }
    return languages;
}

Table Read() {
    Table read;
    const std::optional<std::string> text = Resources::LoadText(StringTable::tablePath);
    if (!text) {
        Log::Error(std::string("no string table at ") + StringTable::tablePath + "; every label shows its key");
        read.languages = {languageOfUnnamedTable};
        return read;
    }
    // Ordered, so the languages keep the order the table gives them.
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!table.is_object()) {
        Log::Error(std::string(StringTable::tablePath) + " is not a JSON object; every label shows its key");
        read.languages = {languageOfUnnamedTable};
        return read;
    }
    read.languages = LanguagesOf(table);
    Texts& texts = read.texts;
    for (const auto& [key, entry] : table.items()) {
        if (!entry.is_object()) {
            Log::Error(std::string(StringTable::tablePath) + ": \"" + key + "\" is not an object of texts; skipped");
            continue;
        }
        for (const auto& [language, value] : entry.items()) {
            if (value.is_string() && !value.get<std::string>().empty()) texts[key][language] = value.get<std::string>();
        }
        for (const std::string& language : read.languages) {
            if (!texts[key].contains(language)) {
                Log::Error(std::string(StringTable::tablePath) + ": \"" + key + "\" has no " + language + " text");
            }
        }
    }
    return read;
}

const Table& TheTable() {
    TableState& state = State();
    // A test may point the assets elsewhere; the table follows.
    if (!state.table || state.readFromRoot != Resources::RootRevision()) {
        state.readFromRoot = Resources::RootRevision();
        state.table = Read();
    }
    return *state.table;
}

}  // namespace

std::string StringTable::Get(std::string_view key) {
    const Table& table = TheTable();
    const Texts& texts = table.texts;
    const auto entry = texts.find(key);
    if (entry == texts.end()) {
        Log::Error("no text for \"" + std::string(key) + "\" in the string table");
        return std::string(key);
    }
    const std::string current = Current();
    if (const auto text = entry->second.find(current); text != entry->second.end()) return text->second;
    Log::Error("no " + current + " text for \"" + std::string(key) + "\"");
    const auto fallback = entry->second.find(table.languages.front());
    return fallback != entry->second.end() ? fallback->second : std::string(key);
}

std::string StringTable::Format(std::string_view key, const std::map<std::string, std::string, std::less<>>& arguments) {
    std::string text = Get(key);
    for (const auto& [name, value] : arguments) {
        const std::string placeholder = "{" + name + "}";
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever. Filling "{n} stars" with 3 gives "3 stars" and searches
        // on from index 1.
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

bool StringTable::Has(std::string_view key) { return TheTable().texts.contains(key); }

const std::vector<std::string>& StringTable::SpokenLanguages() { return TheTable().languages; }

std::string StringTable::Current() {
    const TableState& state = State();
    return state.current.empty() ? SpokenLanguages().front() : state.current;
}

void StringTable::SetCurrent(std::string_view language) {
    TableState& state = State();
    if (state.current == language) return;
    state.current = std::string(language);
    ++state.revision;
}

std::uint64_t StringTable::Revision() { return State().revision; }

void StringTable::Reload() {
    State().table.reset();
    ++State().revision;
}

}  // namespace pelmora
