#pragma once
// The few plain UI pieces our own cards and panels are made of: flat coloured panels, text in
// the card ink, and labelled buttons. No sprites, so a card never depends on the asset folder.

#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace pelmora {

class Button;
class Image;
class Text;

namespace OverlayWidgets {

// Plum, dark enough to read on every pastel card.
inline constexpr Color ink{0.35f, 0.23f, 0.29f, 1.0f};
inline constexpr RectLayout stretchAll{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// A plain panel of that colour, or, with a sprite name, that frame of the UI kit tinted by it.
Image& AddPanel(SceneObject& parent, const std::string& name, const RectLayout& layout, Color color,
                std::string_view frameName = {});
Text& AddText(SceneObject& parent, const std::string& name, const RectLayout& layout, std::string_view words,
              int fontSize);
// A panel with a centred "Label" text and a Button on it.
Button& AddButton(SceneObject& parent, const std::string& name, const RectLayout& layout, Color color,
                  std::string_view label, int fontSize, std::string_view frameName = {});
// The "Label" text of such a button.
Text& LabelOf(Button& button);

}  // namespace OverlayWidgets
}  // namespace pelmora
