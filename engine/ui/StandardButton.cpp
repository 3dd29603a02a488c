/*
 * Builds an Image from the definition and puts a Button on the same object, which it returns for
 * further wiring.
 */
#include "engine/ui/StandardButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

SceneObject& AddButton(SceneObject& parent, const ButtonDefinition& definition) {
    Image& image = AddImage(parent, definition.name,
                            {.anchorMin = definition.anchor,
                             .anchorMax = definition.anchor,
                             .anchoredPosition = definition.position,
                             .sizeDelta = definition.size},
                            UiSprite(definition.sheet, definition.sprite));
    image.preserveAspect = definition.preserveAspect;
    auto& button = image.GetSceneObject().AddComponent<Button>();
    // An empty callback is not registered, leaving the listener list empty.
    if (definition.onClick) button.onClick.AddListener(definition.onClick);
    return image.GetSceneObject();
}

}  // namespace pelmora
