#include "scenes/common/SwitchTiles.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "rules/CaptionManager.h"
#include "rules/LanguageManager.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

// Small enough that "Captions", the longest word on a tile, fits its width whole.
constexpr int labelFontSize = 30;

// Keeps the captions tile's label on the switch's state, whoever flipped it.
class CaptionsLabel : public Component {
public:
    LocalizedText* label = nullptr;
    void Update() override {
        const char* key = CaptionManager::AreCaptionsOn() ? "captions.on" : "captions.off";
        if (label && label->key != key) label->Show(key);
    }
};

struct Tile {
    SceneObject& button;
    LocalizedText& label;
};

Tile AddTile(SceneObject& parent, std::string name, Vector2 position, std::function<void()> flip, std::string labelKey) {
    SceneObject& button = AddButton(parent, {.name = std::move(name),
                                             .sprite = "group_button",
                                             .sheet = UiSheets::frames,
                                             .position = position,
                                             .preserveAspect = false,
                                             .onClick = [flip = std::move(flip)] {
                                                 flip();
                                                 SoundManager::Play("button");
                                             }});
    return Tile{.button = button, .label = Localize(AddText(button, "Label", CentredRect({140.0f, 140.0f}), "", labelFontSize), std::move(labelKey))};
}

}  // namespace

SceneObject& AddLanguageButton(SceneObject& parent, std::string name, Vector2 position) {
    return AddTile(parent, std::move(name), position, [] { LanguageManager::ToggleLanguage(); }, "language.name").button;
}

SceneObject& AddCaptionsButton(SceneObject& parent, std::string name, Vector2 position) {
    const Tile tile = AddTile(parent, std::move(name), position, [] { CaptionManager::ToggleCaptions(); },
                              CaptionManager::AreCaptionsOn() ? "captions.on" : "captions.off");
    tile.button.AddComponent<CaptionsLabel>().label = &tile.label;
    return tile.button;
}

}  // namespace pelmora
