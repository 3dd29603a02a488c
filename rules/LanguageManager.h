#pragma once
// The language the game speaks in this run. When the first scene starts it takes the player's
// own choice, saved under "Language" (0 English, 1 Chinese) by the menu's language switch, or
// else the system's preferred locales (English when none is spoken). Like the other long-lived
// objects, the first one survives every scene load and a later copy does nothing.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/text/Language.h"

namespace pelmora {

class LanguageManager : public Component {
public:
    static constexpr std::string_view languageKey = "Language";

    static LanguageManager* Instance() { return instance; }

    // The menu's switch: the other language, at once on every shown text, and saved.
    static void ToggleLanguage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Language ChosenAtStart();

    static LanguageManager* instance;
};

}  // namespace pelmora
