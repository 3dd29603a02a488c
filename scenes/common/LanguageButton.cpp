#include "scenes/common/LanguageButton.h"

#include "engine/ui/LocalizedText.h"
#include "scenes/common/StandardButton.h"
#include "scenes/common/UiArt.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace pelmora {

SceneObject& AddLanguageButton(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& button = AddButton(parent, {.name = std::move(name),
                                             .sprite = "group_button",
                                             .sheet = "UI/frames",
                                             .position = position,
                                             .onClick = [] {
                                                 LanguageManager::ToggleLanguage();
                                                 SoundManager::Play("button");
                                             }});
    Localize(AddText(button, "Label", CentredRect({150.0f, 90.0f}), "", 40), "language.name");
    return button;
}

}  // namespace pelmora
