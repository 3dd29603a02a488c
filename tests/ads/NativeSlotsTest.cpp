#include "tests/ads/AdTestWorld.h"

#include "engine/ui/RectTransform.h"
#include "kit/NativeAdRemoval.h"
#include "kit/ScrollNativeAdHelper.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(ScrollNativeAdHelperTest, SlotCountsAsVisibleUpToSixUnitsAboveTheViewportTop) {
    struct Case {
        float unitsAboveViewportTop;
        bool visible;
    };
    AdTestWorld world;
    world.LoadScene("SelectMenu");
    SceneObject& viewportObject = world.GetEngine().ActiveScene().CreateObject("Viewport");
    RectTransform& viewport = viewportObject.AddComponent<RectTransform>();
    viewport.SetLayout({.sizeDelta = {10, 20}});
    RectTransform& content = RectTransform::Create(viewportObject, "Content", {.sizeDelta = {10, 40}});
    RectTransform& slot = RectTransform::Create(content.GetSceneObject(), "NativeAdSlot", {.sizeDelta = {8, 4}});
    ScrollNativeAdHelper& helper = slot.GetSceneObject().AddComponent<ScrollNativeAdHelper>();

    const float viewportTop = viewport.GetWorldCorners()[1].y;
    // The limit itself is outside: 5.99 above is visible, 6 is not. For 6 the position is set to
    // viewportTop + 4 and the 4 high slot reaches 2 further, to viewportTop + 6.
    for (const Case& scrolled : {Case{-3, true}, Case{5, true}, Case{5.99f, true}, Case{6, false}, Case{9, false}}) {
        // The slot's top edge sits 2 units above its centre.
        slot.SetAnchoredPosition({0, viewportTop + scrolled.unitsAboveViewportTop - 2});
        EXPECT_EQ(helper.IsWithinVisibleArea(), scrolled.visible) << scrolled.unitsAboveViewportTop << " units above";
        EXPECT_FLOAT_EQ(helper.objectCorners[1].y, viewportTop + scrolled.unitsAboveViewportTop);
        EXPECT_FLOAT_EQ(helper.holderCorners[1].y, viewportTop);
    }
}

TEST(NativeAdRemovalTest, EachSalonReLaysItselfAndOtherScenesAreLeftAlone) {
    struct Case {
        const char* scene;
        const char* receiver;
        const char* message;
    };
    const Case cases[] = {
        {"SpaSalon", "Canvas/InterfaceHolder/ContainerHolder", "OnRemoveAdsContainerLayout"},
        {"FacePaintSalon", "FacePaintSalon", "ChangeAnchor"},
        {"DressUp", "DressUpSalonController", "ChangeAnchor"},
        {"SelectMenu", nullptr, nullptr},
    };
    for (const Case& salon : cases) {
        AdTestWorld world;
        world.LoadScene(salon.scene);
        RemoveNativeAds(world.GetEngine());
        // The second call shows that each removal sends its message again, hence the expected 2
        // below.
        RemoveNativeAds(world.GetEngine());
        int heard = 0;
        for (SalonRecorder* recorder : world.GetEngine().ActiveScene().FindComponentsOfType<SalonRecorder>()) {
            const bool isReceiver = salon.receiver && recorder->GetSceneObject().Path() == salon.receiver;
            // Heard needs a name, so a scene without a receiver falls back to ChangeAnchor.
            EXPECT_EQ(recorder->Heard(salon.message ? salon.message : "ChangeAnchor"), isReceiver ? 2 : 0)
                << salon.scene << ": " << recorder->GetSceneObject().Path();
            heard += recorder->HeardInAll();
        }
        // The sum over all messages catches one of the wrong kind too. SpaSalon has three
        // recorders, at 2, 0 and 0, while SelectMenu has none and rests on the failure count.
        EXPECT_EQ(heard, salon.receiver ? 2 : 0) << salon.scene;
        EXPECT_EQ(world.GetEngine().CaughtFailures(), 0) << salon.scene;
    }
}

TEST(NativeAdRemovalTest, SpaMenuStripTopEdgeMeetsItsAnchorAndKeepsItsSideOffset) {
    AdTestWorld world;
    world.LoadScene("SpaSalon");
    RectTransform* strip = world.Find("Canvas/InterfaceHolder/MenuHolder")->GetComponent<RectTransform>();
    const Vector2 bottomLeft = strip->OffsetMin();
    RemoveNativeAds(world.GetEngine());
    // Only the top offset changes: (-30, -150) becomes (-30, 0).
    EXPECT_FLOAT_EQ(strip->OffsetMax().x, -30);
    EXPECT_FLOAT_EQ(strip->OffsetMax().y, 0);
    EXPECT_FLOAT_EQ(strip->OffsetMin().x, bottomLeft.x);
    EXPECT_FLOAT_EQ(strip->OffsetMin().y, bottomLeft.y);
}

}  // namespace
}  // namespace pelmora
