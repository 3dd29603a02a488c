#include "kit/CharacterSetUp.h"

#include "engine/core/Engine.h"
#include "engine/core/SimulatedClock.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pelmora {
namespace {

// The position is part of the name, as in "dress0" and "dress1", so a check can tell which entry
// of a list was chosen.
std::vector<Sprite> Sprites(const std::string& name, int count) {
    std::vector<Sprite> sprites;
    for (int position = 0; position < count; ++position) {
        Sprite sprite;
        sprite.texture = std::make_shared<Texture>(1, 1);
        sprite.rect = {0, 0, 1, 1};
        sprite.name = name + std::to_string(position);
        sprites.push_back(sprite);
    }
    return sprites;
}

TEST(CharacterSetUpTest, StartsInTheFirstLookOfEveryListAndSwitchesItsThreeParts) {
    Engine engine(std::make_unique<SimulatedClock>(60));
    SceneObject& figure = engine.ActiveScene().CreateObject("Figure");
    SceneObject& outfit = figure.CreateChild("Body").CreateChild("Head");
    // Arms and Layer0 are not checked themselves; they fix the child positions. Layers becomes
    // child 2 of Body, Layer1 child 1 of Layers, and Part2 child 2 of Layer2.
    figure.GetChild(0)->CreateChild("Arms");
    SceneObject& layers = figure.GetChild(0)->CreateChild("Layers");
    layers.CreateChild("Layer0");
    SceneObject& hidden = layers.CreateChild("Layer1");
    SceneObject& group = layers.CreateChild("Layer2");
    SceneObject& groupHidden = group.CreateChild("Part0");
    group.CreateChild("Part1");
    SceneObject& groupShown = group.CreateChild("Part2");
    // Starts switched off, so finding it active later proves that the set-up turned it on. The two
    // parts expected to be hidden are left as created for the same reason.
    groupShown.SetActive(false);
    Image& dress = outfit.CreateChild("Dress").AddComponent<Image>();
    Image& leftPam = outfit.CreateChild("LeftPam").AddComponent<Image>();
    Image& rightPam = outfit.CreateChild("RightPam").AddComponent<Image>();
    Image& shirt = outfit.CreateChild("Shirt").AddComponent<Image>();

    {
        // Awake dresses the figure once the fields are set, as a scene builder would.
        Engine::AwakeBatch batch(engine);
        auto& setUp = figure.AddComponent<CharacterSetUp>();
        setUp.Dress = Sprites("dress", 3);
        setUp.PamPams = Sprites("pompom", 2);
        setUp.DressObject = &dress;
        setUp.LeftPamObject = &leftPam;
        setUp.RightPamObject = &rightPam;
        // An empty list leaves its image as it was.
        setUp.ShirtObject = &shirt;
        shirt.sprite = Sprites("tee", 1).front();
    }

    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(groupHidden.ActiveSelf());
    EXPECT_TRUE(groupShown.ActiveSelf());
    EXPECT_EQ(dress.sprite->name, "dress0");
    EXPECT_EQ(leftPam.sprite->name, "pompom0");
    // Both pom-poms take the first entry of the one shared list.
    EXPECT_EQ(rightPam.sprite->name, "pompom0");
    EXPECT_EQ(shirt.sprite->name, "tee0");
}

}  // namespace
}  // namespace pelmora
