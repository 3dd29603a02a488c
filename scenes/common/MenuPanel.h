#pragma once
// The menu of every scene: the menu button, whose picture shows whether its panel is open (the
// "menu" icon closed, the open icon open, whoever opened or closed the panel: a tap, the back
// key), and the panel of round buttons it opens, in one line from it: a column below it unless
// the scene lays them out another way.
//
//   MenuPanel menu = AddMenuPanel(interface, {.anchor = {1, 1}, .position = {-120, -120},
//                                             .onToggle = [&salon](SceneObject&) { salon.ToggleMenuButtons(); }});
//   AddMenuEntry(menu, {.name = "RestartButton", .sprite = "restart", .onClick = ...});
//   AddSettingsEntries(menu);
//   salon.menuButtons = &menu.panel;

#include <functional>

#include "engine/core/Vector.h"
#include "engine/ui/StandardButton.h"

namespace pelmora {

class SceneObject;

struct MenuPanelDefinition {
    // Where the menu button sits on its parent, as for any standard button.
    Vector2 anchor{1.0f, 1.0f};
    Vector2 position{-120.0f, -120.0f};
    float buttonSize = 160.0f;
    // Which way the entries line up from the menu button, one button and a gap apart each.
    Vector2 direction{0.0f, -1.0f};
    // A tap on the menu button; it gets the panel.
    std::function<void(SceneObject& panel)> onToggle;
};

struct MenuPanel {
    SceneObject& button;
    // Hidden at first; the scene's controller shows and hides it.
    SceneObject& panel;
    MenuPanelDefinition definition;
    int entries = 0;
};

MenuPanel AddMenuPanel(SceneObject& parent, MenuPanelDefinition definition);
// The next button of the column; its anchor, position and size are the column's.
SceneObject& AddMenuEntry(MenuPanel& menu, ButtonDefinition entry);
// The switches every menu offers: sound, language and captions.
void AddSettingsEntries(MenuPanel& menu);

}  // namespace pelmora
