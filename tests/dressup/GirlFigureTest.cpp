// The girl figure built the way the salons build her, drawn from the game state.

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "kit/DressUpLogic.h"
#include "kit/GirlSkinController.h"
#include "rules/GlobalVariables.h"
#include "scenes/common/GirlFigure.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmora {
namespace {

// Registered by the fixture itself, so the figure can be tested without a salon controller around
// her.
constexpr const char* stageName = "GirlFigureStage";

// Builds a scene with little more than the girl in it and looks at her slots directly. Each load
// runs the registered function again and points skin and character at the new figure, so neither
// may be kept across a call to Load().
class GirlFigureTest : public ::testing::Test {
protected:
    GirlFigureTest() {
        harness.Registry().Register(stageName, [this](Scene& scene) {
            AddPersistentObjects(scene);
            SceneCanvas canvas = BuildSceneCanvas(scene);
            GirlFigure girl = BuildGirlFigure(canvas.AddContent("Stage"));
            skin = &girl.skin;
            character = &girl.logic.Character;
        });
        Load();
    }

    // Draws the figure from the state as it stands, so values set before a second call take
    // effect, as the skin colour does in the first test.
    void Load() {
        harness.LoadScene(stageName);
        harness.StepFrames(1);
    }
    GlobalVariables& State() { return *GlobalVariables::Instance; }
    // The figure's default hair shares its sprite names with the catalogue's, so the sheet tells
    // them apart.
    static std::string Shows(const Image* image) {
        if (!image || !image->sprite) return "(none)";
        return image->sprite->texture->name + ":" + image->sprite->name;
    }
    // Reads "(no part)" when the object is missing, which tells it apart from an object without an
    // image or sprite.
    static std::string Shows(const SceneObject* part) { return part ? Shows(part->GetComponent<Image>()) : "(no part)"; }

    Harness harness;
    GirlSkinController* skin = nullptr;
    CharacterStruct* character = nullptr;
};

// Loading the figure applies the skin but not the clothes: the hat in the state leaves its slot
// empty until SetGirlClothes is called. One skin number picks the sprite of each body part, and
// both eyes share theirs.
TEST_F(GirlFigureTest, OutsideTheDressingScenesSheShowsOnlyHerSkin) {
    State().skin = 2;
    State().hat = "Hats#hats#1";
    Load();
    EXPECT_EQ(Shows(skin->leg), "Characters/Figure/legs:legs_2");
    EXPECT_EQ(Shows(skin->eyeLeft), "Characters/Figure/eyes:eyes_2");
    EXPECT_EQ(Shows(skin->eyeRight), "Characters/Figure/eyes:eyes_2");
    EXPECT_EQ(Shows(character->hat), "Characters/Figure/empty:empty");
    skin->SetGirlClothes();
    EXPECT_EQ(Shows(character->hat), "Items/Hats/hats:hats_1");
}

// The three cases run on the same figure without loading again, so each redraw also has to undo
// the one before. In the third case, for example, the skirt of the second is gone and the corset
// alone must keep the default dress away.
TEST_F(GirlFigureTest, EmptySlotsShowTheirDefaults) {
    struct Case {
        const char* skirt;
        const char* corset;
        const char* dress;
    };
    // The default dress shows only when nothing else covers her.
    for (const Case& expected : {Case{"", "", "Characters/Figure/dress:dress"},
                                 Case{"Skirts#skirts#1", "", "Characters/Figure/empty:empty"},
                                 Case{"", "Corsets#corsets#1", "Characters/Figure/empty:empty"}}) {
        State().skirt = expected.skirt;
        State().corrset = expected.corset;
        skin->SetGirlClothes();
        EXPECT_EQ(Shows(character->dress), expected.dress) << expected.skirt << expected.corset;
        EXPECT_EQ(Shows(character->frontHair), "Characters/Figure/hairFront:hairFront_0");
        EXPECT_EQ(Shows(character->backHair), "Characters/Figure/hairBack:hairBack_0");
        EXPECT_EQ(Shows(character->hat), "Characters/Figure/empty:empty");
        EXPECT_EQ(Shows(character->sockRight), "Characters/Figure/empty:empty");
    }
}

// A pair stores the position of its left sprite and the right one follows it: socks 8 and 9 are
// the two halves of item 4, and shoes 2 and 3 those of item 1. Earrings have no halves, so the
// same sprite goes on both sides.
TEST_F(GirlFigureTest, PairsAndEarringsComeFromOneReference) {
    State().sock = "Socks#socks#8";
    State().shoe = "Shoes#shoes#2";
    State().earrring = "Earrings#earrings#3";
    State().frontHair = "Hair#hairFront#5";
    skin->SetGirlClothes();
    EXPECT_EQ(Shows(character->sockLeft), "Items/Socks/socks:socks_4_left");
    EXPECT_EQ(Shows(character->sockRight), "Items/Socks/socks:socks_4_right");
    EXPECT_EQ(Shows(character->shoeRight), "Items/Shoes/shoes:shoes_1_right");
    EXPECT_EQ(Shows(character->earringRight), "Items/Earrings/earrings:earrings_3");
    EXPECT_EQ(Shows(character->earrringLeft), "Items/Earrings/earrings:earrings_3");
    EXPECT_EQ(Shows(character->frontHair), "Items/Hair/hairFront:hairFront_5");
}

// Slots are drawn in a fixed order and a failure undoes nothing. The hat comes before the necklace
// and keeps its new sprite; the bag comes later and is never reached, though its reference is
// good.
TEST_F(GirlFigureTest, ARedrawStopsAtTheFirstSlotItCannotShow) {
    State().hat = "Hats#hats#3";
    // The sprite position is left out, so the reference cannot be resolved.
    State().necklace = "Necklaces#necklaces";
    State().bag = "Bags#bags#2";
    EXPECT_THROW(skin->SetGirlClothes(), EngineError);
    EXPECT_EQ(Shows(character->hat), "Items/Hats/hats:hats_3");
    EXPECT_EQ(Shows(character->necklace), "Characters/Figure/empty:empty");
    EXPECT_EQ(Shows(character->bag), "Characters/Figure/empty:empty");

    State().necklace = "";
    // Position 19 is the last sprite on the socks sheet. It would load as the left sock, but the
    // right one would be 20, so both have to be found before either is shown.
    State().sock = "Socks#socks#19";
    EXPECT_THROW(skin->SetGirlClothes(), EngineError);
    // A pair whose right sprite is missing does not show half of itself.
    EXPECT_EQ(Shows(character->sockLeft), "Characters/Figure/empty:empty");
}

// The mask is taken over only at its exact size. One of the wrong length is logged and leaves the
// texture as it was, so the figure never shows a partly filled mask.
TEST_F(GirlFigureTest, OnlyAWholePaintedMaskIsShown) {
    RawImage* mask = skin->maskHolder->GetComponent<RawImage>();
    if (!mask) FAIL() << "the mask holder has no raw image";
    const auto before = mask->texture;
    State().faceMask.assign(100, 7);
    skin->SetGirlClothes();
    EXPECT_EQ(mask->texture, before);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "face mask of 100 bytes"));

    State().faceMask.assign(GirlSkinController::faceMaskBytes, 0);
    // Marks one byte, so the check below can tell that the painted bytes themselves reached the
    // texture and not just a texture of the right size.
    State().faceMask[0] = 255;
    skin->SetGirlClothes();
    ASSERT_EQ(mask->texture->Width(), GirlSkinController::faceMaskSize);
    EXPECT_EQ(mask->texture->Pixels()[0], 255);

    // An empty mask leaves the one shown.
    const auto painted = mask->texture;
    State().faceMask.clear();
    skin->SetGirlClothes();
    EXPECT_EQ(mask->texture, painted);
}

}  // namespace
}  // namespace pelmora
