#include "kit/NativeAdRemoval.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/ui/RectTransform.h"
#include "rules/SalonLine.h"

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

void LiftToTopEdge(Engine& engine, std::string_view path) {
    SceneObject* holder = engine.ActiveScene().Find(path);
    RectTransform* strip = holder ? holder->GetComponent<RectTransform>() : nullptr;
    if (!strip) {
        Log::Warning("RemoveNativeAds: no " + std::string(path) + " rectangle in " + engine.ActiveSceneName());
        return;
    }
    strip->SetOffsetMax({strip->OffsetMax().x, 0.0f});
}

}  // namespace

void RemoveNativeAds(Engine& engine) {
    const SalonScene* scene = salonLine::Find(engine.ActiveSceneName());
    if (!scene || !scene->nativeAdsGone) return;
    SendToObject(engine, scene->nativeAdsGone->object, scene->nativeAdsGone->message);
    if (!scene->nativeAdsGone->stripToLift.empty()) LiftToTopEdge(engine, scene->nativeAdsGone->stripToLift);
}

}  // namespace pelmora
