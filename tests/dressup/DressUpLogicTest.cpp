#include "kit/DressUpLogic.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SimulatedClock.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pelmora {
namespace {

// The tests tell pictures apart by this name alone; the texture is just a small placeholder.
Sprite NamedSprite(std::string name) {
    Sprite sprite;
    sprite.texture = std::make_shared<Texture>(2, 2);
    sprite.rect = {0, 0, 2, 2};
    sprite.name = std::move(name);
    return sprite;
}

// A girl of slot images, each on its own object with a "ChangeItem" state, and two category
// panels; nothing else of a scene.
class DressUpLogicTest : public ::testing::Test {
protected:
    DressUpLogicTest() : engine(std::make_unique<SimulatedClock>(60)) {
        SceneObject& girl = engine.ActiveScene().CreateObject("Girl");
        logic = &girl.AddComponent<DressUpLogic>();
        // The loop runs over pointers to members, so one body fills six slots of the struct. Slots
        // not listed, such as the bag, stay unset, and the hat test relies on that.
        for (Image* CharacterStruct::*slot : {&CharacterStruct::dress, &CharacterStruct::pants, &CharacterStruct::shirt,
                                              &CharacterStruct::frontHair, &CharacterStruct::backHair, &CharacterStruct::hat}) {
            // Each slot needs an object of its own, because PlayedChangeItem finds the animator
            // through the image's object and a shared one would mix up the slots.
            SceneObject& object = girl.CreateChild("Slot");
            Animator& animator = object.AddComponent<Animator>();
            animator.AddState("Idle", AnimationClip("Idle"));
            animator.AddState("ChangeItem", AnimationClip("ChangeItem"));
            logic->Character.*slot = &object.AddComponent<Image>();
        }
        // Only hair and bags get a panel, each with its button paired to its animator. The other
        // categories keep theirs unset, which the panel test uses when it shows the shoes.
        for (auto [button, animator] : {std::pair{&DressUpLogic::categoryHairButton, &DressUpLogic::categoryHairAnimator},
                                        std::pair{&DressUpLogic::categoryBagButton, &DressUpLogic::categoryBagAnimator}}) {
            SceneObject& panel = girl.CreateChild("Panel");
            Animator& panelAnimator = panel.AddComponent<Animator>();
            for (const char* state : {"Idle", "Arive", "Depart"}) panelAnimator.AddState(state, AnimationClip(state));
            logic->*animator = &panelAnimator;
            logic->*button = &panel.AddComponent<Image>();
        }
        engine.Step();
    }

    // Whether the slot's "ChangeItem" was played since the last call.
    bool PlayedChangeItem(Image* image) {
        Animator* animator = image->GetComponent<Animator>();
        if (!animator) {
            // The fatal assertion macros need a function returning void, so this records the
            // failure and returns by hand.
            ADD_FAILURE() << "slot without an animator";
            return false;
        }
        const bool played = animator->IsInState("ChangeItem");
        animator->Play("Idle");
        return played;
    }
    static std::string SpriteName(const Image* image) { return image->sprite ? image->sprite->name : "(none)"; }

    Engine engine;
    DressUpLogic* logic = nullptr;
};

TEST_F(DressUpLogicTest, ADressAndASkirtTakeTurnsBeingShown) {
    CharacterStruct& girl = logic->Character;
    // With the dress hidden, the next change has to switch outfits: dress on, skirt and shirt off,
    // and the animation played.
    girl.dress->SetEnabled(false);

    logic->ChangeDress(NamedSprite("dress_1"));
    EXPECT_TRUE(girl.dress->IsEnabled());
    EXPECT_FALSE(girl.pants->IsEnabled());
    EXPECT_FALSE(girl.shirt->IsEnabled());
    EXPECT_EQ(SpriteName(girl.dress), "dress_1");
    EXPECT_TRUE(PlayedChangeItem(girl.dress));

    // Already shown, a second dress changes only the picture.
    girl.pants->SetEnabled(true);
    logic->ChangeDress(NamedSprite("dress_2"));
    EXPECT_EQ(SpriteName(girl.dress), "dress_2");
    // The skirt was switched on by hand just before, so its staying on shows that the second dress
    // did not run the outfit switch again.
    EXPECT_TRUE(girl.pants->IsEnabled());

    // Hiding the skirt again makes the next call a real switch back from the dress.
    girl.pants->SetEnabled(false);
    logic->ChangePants(NamedSprite("skirt_1"));
    EXPECT_TRUE(girl.pants->IsEnabled());
    EXPECT_TRUE(girl.shirt->IsEnabled());
    EXPECT_FALSE(girl.dress->IsEnabled());
    EXPECT_TRUE(PlayedChangeItem(girl.pants));

    // A skirt over a shown skirt leaves the dress image as it was.
    girl.dress->SetEnabled(true);
    logic->ChangePants(NamedSprite("skirt_2"));
    EXPECT_EQ(SpriteName(girl.pants), "skirt_2");
    EXPECT_TRUE(girl.dress->IsEnabled());

    // The dress was switched on by hand above and the skirt is still shown, so bringing in a
    // hidden shirt must turn off the dress and leave the skirt alone.
    girl.shirt->SetEnabled(false);
    logic->ChangeShirt(NamedSprite("shirt_1"));
    EXPECT_TRUE(girl.shirt->IsEnabled());
    EXPECT_TRUE(girl.pants->IsEnabled());
    EXPECT_FALSE(girl.dress->IsEnabled());
}

TEST_F(DressUpLogicTest, HairChangesWithoutAnimationAndTheHatWithIt) {
    CharacterStruct& girl = logic->Character;
    logic->ChangeFrontHair(NamedSprite("front"));
    logic->ChangeBackHair(NamedSprite("back"));
    EXPECT_EQ(SpriteName(girl.frontHair), "front");
    EXPECT_EQ(SpriteName(girl.backHair), "back");
    EXPECT_FALSE(PlayedChangeItem(girl.frontHair));
    EXPECT_FALSE(PlayedChangeItem(girl.backHair));

    // No sprite means taking the hat off: the picture is cleared, yet the change is still
    // animated.
    logic->ChangeHat(std::nullopt);
    EXPECT_FALSE(girl.hat->sprite.has_value());
    EXPECT_TRUE(PlayedChangeItem(girl.hat));
    // A slot the figure lacks stops the change instead of writing through a null image.
    EXPECT_THROW(logic->ChangeBag(NamedSprite("bag")), EngineError);
}

TEST_F(DressUpLogicTest, ShowingAPanelSendsTheShownOneAway) {
    // Code 0 means that no panel has been shown yet, so hiding must leave the hair button's colour
    // and the code untouched.
    logic->HideCurrentCategory();
    EXPECT_EQ(logic->categoryHairButton->color, Color{});
    EXPECT_EQ(logic->currentCategory, 0);

    logic->ShowHairs();
    EXPECT_EQ(logic->currentCategory, 1);
    EXPECT_TRUE(logic->categoryHairAnimator->IsInState("Arive"));

    // One call does both halves: the hair panel, found by the current code 1, is dimmed and
    // departs, then the bag panel is lit and arrives under code 6.
    logic->ShowBags();
    EXPECT_EQ(logic->currentCategory, 6);
    EXPECT_EQ(logic->categoryHairButton->color, logic->deselectColor);
    EXPECT_TRUE(logic->categoryHairAnimator->IsInState("Depart"));
    EXPECT_EQ(logic->categoryBagButton->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(logic->categoryBagAnimator->IsInState("Arive"));

    // Hiding leaves the code; the panels without scene objects are simply skipped.
    logic->HideCurrentCategory();
    EXPECT_EQ(logic->currentCategory, 6);
    EXPECT_TRUE(logic->categoryBagAnimator->IsInState("Depart"));
    // The code still says 6 after hiding, and the shoes have neither button nor animator here; the
    // call must get past that and still move the code to 7.
    logic->ShowShoes();
    EXPECT_EQ(logic->currentCategory, 7);
}

}  // namespace
}  // namespace pelmora
