#include "scenes/common/SoundButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "kit/SoundButtonController.h"
#include "kit/SoundSettings.h"

namespace pelmora {

SceneObject& AddSoundButton(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& button = AddButton(parent, {.name = std::move(name), .sprite = "sound_on", .position = position, .onClick = {}});
    button.AddComponent<SoundSettings>();
    auto& controller = button.AddComponent<SoundButtonController>();
    Image& mark = AddImage(button, "SoundOffIcon", FullRect(), UiSprite(UiSheets::icons, "sound_off_mark"));
    // The mark covers the whole button, so it must not take the presses meant for the button
    // beneath.
    mark.raycastTarget = false;
    // Set before the listener is added, so the controller has its icon by the first press.
    controller.soundIcon = &mark.GetSceneObject();
    // The listener goes on after the controller exists, so the button always reaches it.
    if (auto* clicks = button.GetComponent<Button>()) clicks->onClick.AddListener([&controller] { controller.ToogleSound(); });
    return button;
}

}  // namespace pelmora
