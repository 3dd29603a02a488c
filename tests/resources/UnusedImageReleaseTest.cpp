/*
 * Loads two small scenes in turn and checks that the image both use stays the same object while
 * the one only the first used is freed. Components own the textures and the test watches them
 * through weak pointers, so it never keeps an image alive itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

class HeldImage : public Component {
public:
    std::shared_ptr<Texture> texture;
};

void AddHeldImage(Scene& scene, std::string name, std::string_view path) {
    scene.CreateObject(std::move(name)).AddComponent<HeldImage>().texture = Resources::LoadTexture(path);
}

// Gives null when the object or its component is missing, so the ASSERTs on expiry also catch a
// scene that was built wrong.
std::shared_ptr<Texture> HeldBy(const Harness& harness, std::string_view name) {
    SceneObject* holder = harness.Find(name);
    HeldImage* held = holder == nullptr ? nullptr : holder->GetComponent<HeldImage>();
    return held == nullptr ? nullptr : held->texture;
}

TEST(UnusedImageReleaseTest, ASceneLoadFreesOnlyTheImagesTheNewSceneDoesNotShow) {
    Harness harness({.registersGameScenes = false});
    harness.Registry().Register("Before", [](Scene& scene) {
        AddHeldImage(scene, "Dimmer", "UI/dimmer");
        AddHeldImage(scene, "Loading", "UI/loading");
    });
    harness.Registry().Register("After", [](Scene& scene) { AddHeldImage(scene, "Dimmer", "UI/dimmer"); });
    ASSERT_TRUE(harness.LoadScene("Before"));
    const std::weak_ptr<Texture> shared = HeldBy(harness, "Dimmer");
    const std::weak_ptr<Texture> leftBehind = HeldBy(harness, "Loading");
    ASSERT_FALSE(shared.expired());
    ASSERT_FALSE(leftBehind.expired());

    ASSERT_TRUE(harness.LoadScene("After"));
    // Has to come before the expiry check: the test doesn't count on the load alone having freed
    // the image.
    Resources::FinishReleasing();
    EXPECT_TRUE(leftBehind.expired());
    // The same pointer as before: the shared image was kept, not dropped and decoded again.
    EXPECT_EQ(HeldBy(harness, "Dimmer"), shared.lock());
}

}  // namespace
}  // namespace pelmora
