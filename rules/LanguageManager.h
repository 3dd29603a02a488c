#pragma once
// The language the game speaks in this run. When the first scene starts it takes the player's
// own choice, saved under "Language" (the language's place among the string table's columns:
// 0 English, 1 Chinese) by the menu's language switch, or else the system's preferred locales
// (the table's first language when none is spoken). Like the other long-lived
// objects, the first one survives every scene load and a later copy does nothing.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace pelmora {

class LanguageManager : public Component {
public:
    static constexpr std::string_view languageKey = "Language";

    static LanguageManager* Instance() { return instance; }

    // The menu's switch: the table's next language (the first after the last), at once on every
    // shown text, and saved.
    static void ToggleLanguage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string ChosenAtStart();

    static LanguageManager* instance;
};

}  // namespace pelmora
