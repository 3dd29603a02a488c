#pragma once
// Keeps the Text on its object in the current language: the string table's text for `key`
// (with its arguments filled in), shown again whenever the language changes.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace pelmora {

class LocalizedText : public Component {
public:
    std::string key;
    std::map<std::string, std::string, std::less<>> arguments;

    // Another text for the same element, shown at once.
    void Show(std::string newKey);
    void Refresh();

    void Awake() override { Refresh(); }
    void Update() override;

private:
    std::uint64_t shownRevision = 0;
};

class Text;

// Puts the table's text for `key` on the element now and keeps it in the current language.
LocalizedText& Localize(Text& text, std::string key, std::map<std::string, std::string, std::less<>> arguments = {});

}  // namespace pelmora
