/*
 * Builds UI objects in layers: RectTransform::Create makes the child with its layout, AddImage and
 * AddText add a graphic to it, and the panel and labelled button are put together from those. Each
 * builder returns a reference to the component it added, through which callers can adjust the
 * result.
 */
#include "engine/ui/UiKit.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pelmora {

// The size must be zeroed here, since RectLayout's default of 100 would reach 100 units beyond the
// parent.
RectLayout FullRect() { return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}}; }

RectLayout PaddedRect(Vector2 padding) {
    // With stretched anchors sizeDelta adds to the parent's size, so both sides' padding is
    // subtracted: (22, 10) inside 300 x 80 leaves 256 x 60.
    return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {-2.0f * padding.x, -2.0f * padding.y}};
}

// Anchors and pivot stay at RectLayout's default centre.
RectLayout CentredRect(Vector2 size, Vector2 offset) { return {.anchoredPosition = offset, .sizeDelta = size}; }

std::optional<Sprite> UiSprite(std::string_view path, std::string_view spriteName) {
    if (spriteName.empty()) return Resources::LoadSprite(path);
    return Resources::LoadSprite(path, spriteName);
}

Image& AddImage(SceneObject& parent, std::string name, const RectLayout& layout, std::optional<Sprite> sprite,
                Color color) {
    SceneObject& object = RectTransform::Create(parent, std::move(name), layout).GetSceneObject();
    auto& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Text& AddText(SceneObject& parent, std::string name, const RectLayout& layout, std::string text, int fontSize,
              Color color) {
    SceneObject& object = RectTransform::Create(parent, std::move(name), layout).GetSceneObject();
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Image& AddPanel(SceneObject& parent, std::string name, const RectLayout& layout, Color color, std::string_view frameName) {
    // Without a frame name the image gets no sprite, only its colour.
    std::optional<Sprite> frame = frameName.empty() ? std::nullopt : UiSprite(UiSheets::frames, frameName);
    return AddImage(parent, std::move(name), layout, std::move(frame), color);
}

Button& AddLabelledButton(SceneObject& parent, std::string name, const RectLayout& layout, Color color, std::string label,
                          int fontSize, std::string_view frameName) {
    SceneObject& object = AddPanel(parent, std::move(name), layout, color, frameName).GetSceneObject();
    // Clear of the button's rim, so a long label wraps inside it instead of touching its edges.
    AddText(object, "Label", PaddedRect({22.0f, 10.0f}), std::move(label), fontSize);
    // The label was added as a child of the panel and under the name "Label", which LabelOf relies
    // on.
    return object.AddComponent<Button>();
}

// The button must have a child named "Label" with a Text on it, as AddLabelledButton makes; both
// lookups are dereferenced directly, so renaming or removing that child breaks this call.
Text& LabelOf(Button& button) { return *button.GetSceneObject().FindChild("Label")->GetComponent<Text>(); }

}  // namespace pelmora
