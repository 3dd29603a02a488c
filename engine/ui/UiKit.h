#pragma once
// The game's one UI kit: small builders for images, texts, panels and labelled buttons in the
// kit's art and ink, so scene builders and the ad overlay's cards read as layout:
//   AddImage(holder, "Logo", {.anchorMin = {0.5f, 1}, ...}, UiSprite("UI/logo"));
//   AddText(body, "TextMessage", FullRect(), "Hello", 56);
// The round picture buttons of UI/buttons are StandardButton.h.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

class Button;
class Image;
class Text;

// The kit's sheets, named once: the builders load these and the loading screen decodes them ahead.
namespace UiSheets {
inline constexpr const char* frames = "UI/frames";
inline constexpr const char* buttons = "UI/buttons";
inline constexpr const char* icons = "UI/icons";
inline constexpr const char* dimmer = "UI/dimmer";
inline constexpr const char* loading = "UI/loading";
inline constexpr const char* logo = "UI/logo";
inline constexpr const char* salons = "UI/salons";
inline constexpr const char* backdrop = "UI/backdrop";
}  // namespace UiSheets

// The kit's ink (#5a3a4a), dark enough to read on every pastel panel.
inline constexpr Color inkColor{0.353f, 0.227f, 0.290f, 1.0f};

// Stretched over the whole parent.
RectLayout FullRect();
// What a text keeps clear inside the kit's text panels: their rim and a little air.
inline constexpr Vector2 textPanelPadding{40.0f, 24.0f};
// Over the whole parent less `padding` on each side: texts inside panels keep off the rim.
RectLayout PaddedRect(Vector2 padding);
// Centred on the parent at this size.
RectLayout CentredRect(Vector2 size, Vector2 offset = {});

// The named sprite of a sheet, or the image itself when `spriteName` is empty; an error line
// and no sprite when it is missing.
std::optional<Sprite> UiSprite(std::string_view path, std::string_view spriteName = {});

Image& AddImage(SceneObject& parent, std::string name, const RectLayout& layout, std::optional<Sprite> sprite,
                Color color = {});
Text& AddText(SceneObject& parent, std::string name, const RectLayout& layout, std::string text, int fontSize,
              Color color = inkColor);
// A panel of that colour, or, with a frame name, that frame of UI/frames tinted by it.
Image& AddPanel(SceneObject& parent, std::string name, const RectLayout& layout, Color color,
                std::string_view frameName = {});
// A panel with a centred "Label" text in the ink and a Button on it.
Button& AddLabelledButton(SceneObject& parent, std::string name, const RectLayout& layout, Color color,
                          std::string label, int fontSize, std::string_view frameName = {});
// The "Label" text of such a button.
Text& LabelOf(Button& button);

}  // namespace pelmora
