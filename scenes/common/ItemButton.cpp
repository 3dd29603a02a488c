#include "scenes/common/ItemButton.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "kit/ItemController.h"

namespace pelmora {
namespace {

constexpr Vector2 buttonSize{200.0f, 200.0f};
constexpr Vector2 iconSize{168.0f, 168.0f};

Image& AddIcon(SceneObject& button, const char* name) {
    Image& icon = AddImage(button, name, CentredRect(iconSize), std::nullopt);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

}  // namespace

SceneObject& BuildItemButton(Scene& scene, SceneObject* parent) {
    SceneObject& button = scene.CreateObject("ItemButton", parent);
    button.AddComponent<RectTransform>().SetSizeDelta(buttonSize);
    button.AddComponent<Image>().sprite = UiSprite(UiSheets::frames, "item_button_background");
    auto& controller = button.AddComponent<ItemController>();
    button.AddComponent<Button>().onClick.AddListener([&controller] { controller.ItemCLick(); });

    Image& back = AddIcon(button, "SecondaryIcon");
    back.SetEnabled(false);
    back.GetSceneObject().SetActive(false);
    Image& front = AddIcon(button, "Icon");

    Image& lock = AddImage(button, "Lock",
                           {.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f},
                            .anchoredPosition = {-6.0f, -6.0f}, .sizeDelta = {84.0f, 84.0f}},
                           UiSprite(UiSheets::icons, "lock"));
    lock.raycastTarget = false;
    lock.GetSceneObject().SetActive(false);

    controller.contentIcon = &front;
    controller.secondaryContentIcon = &back;
    controller.lockIcon = &lock.GetSceneObject();
    controller.watchWideoIcon = UiSprite(UiSheets::icons, "watch_video");
    return button;
}

}  // namespace pelmora
