#include "engine/text/StringTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

using Texts = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

struct TableState {
    std::optional<Texts> texts;
    std::uint64_t readFromRoot = 0;
    Language current = Language::English;
    std::uint64_t revision = 1;
};

TableState& State() {
    static TableState state;
    return state;
}

Texts Read() {
    Texts texts;
    const std::optional<std::string> text = Resources::LoadText(StringTable::tablePath);
    if (!text) {
        Log::Error(std::string("no string table at ") + StringTable::tablePath + "; every label shows its key");
        return texts;
    }
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (!table.is_object()) {
        Log::Error(std::string(StringTable::tablePath) + " is not a JSON object; every label shows its key");
        return texts;
    }
    for (const auto& [key, entry] : table.items()) {
        if (!entry.is_object()) {
            Log::Error(std::string(StringTable::tablePath) + ": \"" + key + "\" is not an object of texts; skipped");
            continue;
        }
        for (const auto& [language, value] : entry.items()) {
            if (value.is_string() && !value.get<std::string>().empty()) texts[key][language] = value.get<std::string>();
        }
        for (const Language language : {Language::English, Language::Chinese}) {
            if (!texts[key].contains(Languages::Code(language))) {
                Log::Error(std::string(StringTable::tablePath) + ": \"" + key + "\" has no " +
                           std::string(Languages::Code(language)) + " text");
            }
        }
    }
    return texts;
}

const Texts& Table() {
    TableState& state = State();
    // A test may point the assets elsewhere; the table follows.
    if (!state.texts || state.readFromRoot != Resources::RootRevision()) {
        state.readFromRoot = Resources::RootRevision();
        state.texts = Read();
    }
    return *state.texts;
}

}  // namespace

std::string StringTable::Get(std::string_view key) {
    const Texts& texts = Table();
    const auto entry = texts.find(key);
    if (entry == texts.end()) {
        Log::Error("no text for \"" + std::string(key) + "\" in the string table");
        return std::string(key);
    }
    if (const auto text = entry->second.find(Languages::Code(Current())); text != entry->second.end()) return text->second;
    Log::Error("no " + std::string(Languages::Code(Current())) + " text for \"" + std::string(key) + "\"");
    const auto english = entry->second.find(Languages::Code(Language::English));
    return english != entry->second.end() ? english->second : std::string(key);
}

std::string StringTable::Format(std::string_view key, const std::map<std::string, std::string, std::less<>>& arguments) {
    std::string text = Get(key);
    for (const auto& [name, value] : arguments) {
        const std::string placeholder = "{" + name + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

bool StringTable::Has(std::string_view key) { return Table().contains(key); }

Language StringTable::Current() { return State().current; }

void StringTable::SetCurrent(Language language) {
    TableState& state = State();
    if (state.current == language) return;
    state.current = language;
    ++state.revision;
}

std::uint64_t StringTable::Revision() { return State().revision; }

void StringTable::Reload() {
    State().texts.reset();
    ++State().revision;
}

}  // namespace pelmora
