#include "kit/ScrollNativeAdHelper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {
namespace {

constexpr auto topLeft = static_cast<std::size_t>(RectCorner::TopLeft);

}  // namespace

void ScrollNativeAdHelper::Update() {
    if (Input::GetKeyDown("b")) ReadCorners();
}

bool ScrollNativeAdHelper::IsWithinVisibleArea() {
    ReadCorners();
    return objectCorners[topLeft].y < holderCorners[topLeft].y + visibleMarginAbove;
}

void ScrollNativeAdHelper::ReadCorners() {
    const RectTransform* slot = GetComponent<RectTransform>();
    const SceneObject* parent = GetSceneObject().Parent();
    const SceneObject* viewportObject = parent ? parent->Parent() : nullptr;
    const RectTransform* viewport = viewportObject ? viewportObject->GetComponent<RectTransform>() : nullptr;
    if (!slot || !viewport) {
        Log::Error("ScrollNativeAdHelper needs a rectangle on its object and on its grandparent: " +
                   GetSceneObject().Path());
        return;
    }
    objectCorners = slot->GetWorldCorners();
    holderCorners = viewport->GetWorldCorners();
}

}  // namespace pelmora
