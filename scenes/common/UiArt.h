#pragma once
// Small builders for the UI kit's art, so scene builders read as layout:
//   AddImage(holder, "Logo", {.anchorMin = {0.5f, 1}, ...}, UiSprite("UI/logo"));
//   AddText(body, "TextMessage", FullRect(), "Hello", 56);

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

class Image;
class Text;

// The kit's outline colour, for texts on light panels.
inline constexpr Color outlineColor{0.353f, 0.227f, 0.290f, 1.0f};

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
              Color color = outlineColor);

}  // namespace pelmora
