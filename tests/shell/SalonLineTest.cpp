#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneRegistry.h"
#include "rules/SalonLine.h"
#include "scenes/AllScenes.h"

namespace pelmora {
namespace {

TEST(SalonLine, EveryStepOfTheLineLeadsToARegisteredSceneOfTheLine) {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    for (const SalonScene& scene : salonLine::scenes) {
        EXPECT_TRUE(registry.Contains(scene.name)) << scene.name;
        for (std::string_view step : {scene.next, scene.previous}) {
            if (!step.empty()) {
                EXPECT_NE(salonLine::Find(step), nullptr) << scene.name << " leads to " << step;
            }
        }
        // A reward or a native ad's going must have an object to reach.
        if (scene.receivesRewards) {
            EXPECT_FALSE(scene.controllerObject.empty()) << scene.name;
        }
    }
    EXPECT_EQ(salonLine::Find("PreloadScene"), nullptr);
}

TEST(SalonLine, FromTheFirstSalonToTheFinalScreenEachStepBackUndoesTheStepForward) {
    std::string_view name = sceneNames::spa;
    for (int steps = 0; name != sceneNames::finalScreen && steps < 10; ++steps) {
        const SalonScene* scene = salonLine::Find(name);
        ASSERT_NE(scene, nullptr) << name;
        const SalonScene* next = salonLine::Find(scene->next);
        ASSERT_NE(next, nullptr) << name;
        EXPECT_EQ(next->previous, name);
        name = next->name;
    }
    EXPECT_EQ(name, sceneNames::finalScreen);
}

TEST(SalonLine, TheSelectionScreenOffersTheSalonsInPlayingOrder) {
    ASSERT_EQ(salonLine::Offered().size(), 3u);
    EXPECT_EQ(salonLine::OfferedAt(0)->name, sceneNames::spa);
    EXPECT_EQ(salonLine::OfferedAt(1)->name, sceneNames::facePaint);
    EXPECT_EQ(salonLine::OfferedAt(2)->name, sceneNames::dressUp);
    EXPECT_EQ(salonLine::OfferedAt(-1), nullptr);
    EXPECT_EQ(salonLine::OfferedAt(3), nullptr);
    // The final screen's back control returns to the salon before it.
    EXPECT_EQ(salonLine::OfferedIndexOf(salonLine::finalScreen.previous), 2);
    EXPECT_EQ(salonLine::OfferedIndexOf(sceneNames::finalScreen), std::nullopt);
}

}  // namespace
}  // namespace pelmora
