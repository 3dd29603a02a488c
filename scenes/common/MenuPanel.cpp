#include "scenes/common/MenuPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/common/SoundButton.h"
#include "scenes/common/SwitchTiles.h"
#include "engine/ui/UiKit.h"

namespace pelmora {
namespace {

constexpr float entryGap = 20.0f;

// Shows the menu button's closed icon (child 0) or open icon (child 1) as its panel stands.
class MenuIcons : public Component {
public:
    SceneObject* panel = nullptr;
    void Update() override {
        const bool open = panel && panel->ActiveSelf();
        GetSceneObject().GetChild(0)->SetActive(!open);
        GetSceneObject().GetChild(1)->SetActive(open);
    }
};

Vector2 EntryPosition(const MenuPanel& menu, int entry) {
    const float step = menu.definition.buttonSize + entryGap;
    return menu.definition.position + menu.definition.direction * (step * static_cast<float>(entry + 1));
}

}  // namespace

MenuPanel AddMenuPanel(SceneObject& parent, MenuPanelDefinition definition) {
    SceneObject& button = AddButton(parent, {.name = "MenuButton",
                                             .sprite = "menu",
                                             .anchor = definition.anchor,
                                             .position = definition.position,
                                             .size = {definition.buttonSize, definition.buttonSize},
                                             .onClick = {}});
    // The button's own picture is drawn by its two icons.
    button.GetComponent<Image>()->color.a = 0.0f;
    AddImage(button, "ClosedIcon", FullRect(), UiSprite(UiSheets::buttons, "menu")).raycastTarget = false;
    Image& openIcon = AddImage(button, "OpenIcon", FullRect(), UiSprite(UiSheets::icons, "menu_open"));
    openIcon.raycastTarget = false;
    openIcon.GetSceneObject().SetActive(false);

    SceneObject& panel = RectTransform::Create(parent, "MenuButtons", FullRect()).GetSceneObject();
    panel.SetActive(false);
    button.AddComponent<MenuIcons>().panel = &panel;
    if (definition.onToggle) {
        button.GetComponent<Button>()->onClick.AddListener([toggle = definition.onToggle, &panel] { toggle(panel); });
    }
    return MenuPanel{.button = button, .panel = panel, .definition = std::move(definition)};
}

SceneObject& AddMenuEntry(MenuPanel& menu, ButtonDefinition entry) {
    entry.anchor = menu.definition.anchor;
    entry.position = EntryPosition(menu, menu.entries++);
    entry.size = {menu.definition.buttonSize, menu.definition.buttonSize};
    return AddButton(menu.panel, entry);
}

void AddSettingsEntries(MenuPanel& menu) {
    // The switches centre themselves on a holder placed like any entry.
    const auto holder = [&menu](const char* name) -> SceneObject& {
        const Vector2 position = EntryPosition(menu, menu.entries++);
        const float size = menu.definition.buttonSize;
        return RectTransform::Create(menu.panel, name,
                                     {.anchorMin = menu.definition.anchor, .anchorMax = menu.definition.anchor,
                                      .anchoredPosition = position, .sizeDelta = {size, size}})
            .GetSceneObject();
    };
    AddSoundButton(holder("SoundHolder"), "SoundButton", {0.0f, 0.0f});
    AddLanguageButton(holder("LanguageHolder"), "LanguageButton", {0.0f, 0.0f});
    AddCaptionsButton(holder("CaptionsHolder"), "CaptionsButton", {0.0f, 0.0f});
}

}  // namespace pelmora
