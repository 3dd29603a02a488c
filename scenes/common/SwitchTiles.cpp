#include "scenes/common/SwitchTiles.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedImage.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "rules/CaptionManager.h"
#include "rules/LanguageManager.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

// The words are for the parents, under the picture a child reads: small enough that "Captions
// off", the longest, fits the tile's width whole.
constexpr int labelFontSize = 22;
constexpr Vector2 iconSize{104.0f, 104.0f};
constexpr Vector2 iconOffset{0.0f, 14.0f};
constexpr Vector2 flagSize{60.0f, 40.0f};
constexpr Vector2 flagOffset{36.0f, -14.0f};

// Keeps the captions tile's picture and words on the switch's state, whoever flipped it.
class CaptionsLabel : public Component {
public:
    LocalizedText* label = nullptr;
    Image* icon = nullptr;
    void Update() override {
        const bool isOn = CaptionManager::AreCaptionsOn();
        const char* key = isOn ? "captions.on" : "captions.off";
        if (!label || label->key == key) return;
        label->Show(key);
        if (icon) icon->sprite = UiSprite(UiSheets::icons, isOn ? "captions_on" : "captions_off");
    }
};

struct Tile {
    SceneObject& button;
    LocalizedText& label;
};

Image& AddIcon(SceneObject& parent, std::string name, const RectLayout& layout, std::optional<Sprite> sprite) {
    Image& image = AddImage(parent, std::move(name), layout, std::move(sprite));
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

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
    Text& label = AddText(button, "Label", CentredRect({150.0f, 34.0f}, {0.0f, -56.0f}), "", labelFontSize);
    label.raycastTarget = false;
    return Tile{.button = button, .label = Localize(label, std::move(labelKey))};
}

}  // namespace

SceneObject& AddLanguageButton(SceneObject& parent, std::string name, Vector2 position) {
    const Tile tile = AddTile(parent, std::move(name), position, [] { LanguageManager::ToggleLanguage(); }, "language.name");
    Image& globe = AddIcon(tile.button, "Globe", CentredRect(iconSize, iconOffset), UiSprite(UiSheets::icons, "globe"));
    // The flag of the language spoken, on the globe's corner; the table names it per language.
    Localize(AddIcon(globe.GetSceneObject(), "Flag", CentredRect(flagSize, flagOffset), std::nullopt), "language.flag");
    return tile.button;
}

SceneObject& AddCaptionsButton(SceneObject& parent, std::string name, Vector2 position) {
    const bool isOn = CaptionManager::AreCaptionsOn();
    const Tile tile = AddTile(parent, std::move(name), position, [] { CaptionManager::ToggleCaptions(); },
                              isOn ? "captions.on" : "captions.off");
    Image& strip = AddIcon(tile.button, "SpeechStrip", CentredRect(iconSize, iconOffset),
                           UiSprite(UiSheets::icons, isOn ? "captions_on" : "captions_off"));
    auto& follower = tile.button.AddComponent<CaptionsLabel>();
    follower.label = &tile.label;
    follower.icon = &strip;
    return tile.button;
}

}  // namespace pelmora
