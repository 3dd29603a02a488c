#include "kit/NativeAdRemoval.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace pelmora {
namespace {

// The message is the salon's to answer; a salon without the object is logged, not a failure.
void SendToObject(Engine& engine, std::string_view path, std::string_view message) {
    SceneObject* target = engine.ActiveScene().Find(path);
    if (!target) {
        Log::Warning("RemoveNativeAds: no " + std::string(path) + " in " + engine.ActiveSceneName());
        return;
    }
    SendMessage(*target, message);
}

void LiftSpaMenuStrip(Engine& engine) {
    SceneObject* menuHolder = engine.ActiveScene().Find("Canvas/InterfaceHolder/MenuHolder");
    RectTransform* strip = menuHolder ? menuHolder->GetComponent<RectTransform>() : nullptr;
    if (!strip) {
        Log::Warning("RemoveNativeAds: no Canvas/InterfaceHolder/MenuHolder rectangle in SpaSalon");
        return;
    }
    strip->SetOffsetMax({strip->OffsetMax().x, 0.0f});
}

}  // namespace

void RemoveNativeAds(Engine& engine) {
    const std::string& scene = engine.ActiveSceneName();
    if (scene == "SpaSalon") {
        SendToObject(engine, "Canvas/InterfaceHolder/ContainerHolder", "OnRemoveAdsContainerLayout");
        LiftSpaMenuStrip(engine);
    }
    if (scene == "FacePaintSalon") SendToObject(engine, "FacePaintSalon", "ChangeAnchor");
    if (scene == "DressUp") SendToObject(engine, "DressUpSalonController", "ChangeAnchor");
}

}  // namespace pelmora
