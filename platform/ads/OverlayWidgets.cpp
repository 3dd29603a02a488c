/*
 * Builds panels, texts and buttons by adding a component to a fresh object under the given parent;
 * a button is a panel whose child named "Label" holds the text that LabelOf finds again by that
 * name.
 */
#include "platform/ads/OverlayWidgets.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pelmora::OverlayWidgets {

Image& AddPanel(SceneObject& parent, const std::string& name, const RectLayout& layout, Color color,
                std::string_view frameName) {
    Image& image = RectTransform::Create(parent, name, layout).GetSceneObject().AddComponent<Image>();
    image.color = color;
    // Without a frame name no sprite is loaded and the image shows as set up by default.
    if (!frameName.empty()) image.sprite = Resources::LoadSprite("UI/frames", frameName);
    return image;
}

Text& AddText(SceneObject& parent, const std::string& name, const RectLayout& layout, std::string_view words,
              int fontSize) {
    Text& text = RectTransform::Create(parent, name, layout).GetSceneObject().AddComponent<Text>();
    text.text = std::string(words);
    text.fontSize = fontSize;
    text.color = ink;
    return text;
}

Button& AddButton(SceneObject& parent, const std::string& name, const RectLayout& layout, Color color,
                  std::string_view label, int fontSize, std::string_view frameName) {
    SceneObject& object = AddPanel(parent, name, layout, color, frameName).GetSceneObject();
    AddText(object, "Label", stretchAll, label, fontSize);
    return object.AddComponent<Button>();
}

// The button has to come from AddButton: both lookups are dereferenced directly, so the child's
// name must match there.
Text& LabelOf(Button& button) { return *button.GetSceneObject().FindChild("Label")->GetComponent<Text>(); }

}  // namespace pelmora::OverlayWidgets
