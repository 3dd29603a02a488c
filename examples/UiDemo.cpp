/*
 * Builds one canvas holding a background, a bouncing logo, a panel with a tap counter and a
 * scrolling icon grid. Widgets nest as scene objects, and the pointer routing relies on that: a
 * press on an icon finds its Button on the icon itself and the ScrollRect further up on the list.
 * Sprites come from sheets that may turn out empty, in which case the panel and button are made
 * without one and the grid stays bare.
 */
#include "examples/UiDemo.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationPresets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"

namespace pelmora {
void BuildUiDemo(Scene& scene) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    eye.AddComponent<Camera>().backgroundColor = {0.95f, 0.85f, 0.9f, 1};

    SceneObject& canvas = Canvas::Create(scene).GetSceneObject();
    // Anchors at opposite corners with a zero sizeDelta make the rectangle as large as its parent.
    const RectLayout fullScreen{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
    // Not a raycast target, so a press on the bare background hits no graphic and is not taken by
    // the UI.
    AddImage(canvas, "Background", fullScreen, Resources::LoadSprite("Backgrounds/garden")).raycastTarget = false;

    Image& logo = AddImage(canvas, "Logo", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -260}, .sizeDelta = {640, 320}},
                           Resources::LoadSprite(UiSheets::logo));
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    auto& animator = logo.GetSceneObject().AddComponent<Animator>();
    animator.AddState("Bounce", AnimationPresets::Bounce("Bounce", "", 0.08f, 0.8f, ClipWrap::Loop));
    animator.Play("Bounce");

    const std::vector<Sprite> frames = Resources::LoadAllSprites(UiSheets::frames);
    Image& panel = AddImage(canvas, "Panel", {.anchoredPosition = {0, 330}, .sizeDelta = {900, 420}},
                            frames.empty() ? std::nullopt : std::optional<Sprite>(frames.front()));
    AddText(panel.GetSceneObject(), "Question", {.anchoredPosition = {0, 90}, .sizeDelta = {800, 120}}, "您想要回到首页吗？", 64).color = {0.45f, 0.15f, 0.4f, 1};
    Text& counter = AddText(panel.GetSceneObject(), "Counter", {.anchoredPosition = {120, -80}, .sizeDelta = {420, 100}}, "Taps: 0", 52);
    counter.color = {0.2f, 0.2f, 0.3f, 1};
    counter.alignment = TextAlignment::Left;

    const std::vector<Sprite> buttons = Resources::LoadAllSprites(UiSheets::buttons);
    Image& next = AddImage(panel.GetSceneObject(), "NextButton", {.anchoredPosition = {-200, -80}, .sizeDelta = {160, 160}},
                           buttons.empty() ? std::nullopt : std::optional<Sprite>(buttons.front()));
    // The count must outlive this function, so the listener shares ownership of it. The counter
    // label is held by reference and has to live as long as the button can be tapped.
    auto taps = std::make_shared<int>(0);
    next.GetSceneObject().AddComponent<Button>().onClick.AddListener([taps, &counter] {
        ++*taps;
        counter.text = "Taps: " + std::to_string(*taps);
        Log::Info("UiDemo button tapped " + std::to_string(*taps));
    });

    // The list's own image gives presses in the gaps between icons something to hit, and the
    // ScrollRect sits on the same object.
    Image& viewport = AddImage(canvas, "List", {.anchoredPosition = {0, -450}, .sizeDelta = {900, 760}}, std::nullopt);
    viewport.color = {1, 1, 1, 0.55f};
    viewport.GetSceneObject().AddComponent<RectMask>();
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollRect>();
    // Anchored along the viewport's top edge with the pivot there too, so the width follows the
    // viewport and added height extends downwards.
    RectTransform& content = RectTransform::Create(viewport.GetSceneObject(), "Content",
                                                   {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 200};
    grid.spacing = {20, 20};
    grid.padding = {.left = 20, .right = 20, .top = 20, .bottom = 20};
    grid.constraint = GridConstraint::FixedColumnCount;
    // Four columns fill the list exactly: 4 * 200 + 3 * 20 + 20 + 20 = 900. Twenty items make five
    // rows, 5 * 200 + 4 * 20 + 40 = 1120 high, which is more than the viewport's 760 and so leaves
    // something to scroll.
    grid.constraintCount = 4;
    grid.childAlignment = GridAlignment::UpperCenter;
    content.GetSceneObject().AddComponent<ContentSizeFitter>();
    scroll.content = &content;
    const std::vector<Sprite> icons = Resources::LoadAllSprites(UiSheets::icons);
    // The empty check also keeps the modulo below from dividing by zero. With fewer than 20 icons
    // the sheet repeats.
    for (int index = 0; index < 20 && !icons.empty(); ++index) {
        Image& icon = AddImage(content.GetSceneObject(), "Item" + std::to_string(index), {},
                               icons[static_cast<std::size_t>(index) % icons.size()]);
        icon.preserveAspect = true;
        icon.GetSceneObject().AddComponent<Button>().onClick.AddListener(
            [index] { Log::Info("UiDemo item " + std::to_string(index)); });
    }
}

}  // namespace pelmora
