// The face-paint salon as a child plays it: choosing designs and painting them on with the
// brush, earrings and necklaces, a locked design opened by a video, the pages and leaving for
// the dress-up salon, the restart, and the catalogue the salon reads.

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "kit/BrushController.h"
#include "kit/GirlSkinController.h"
#include "kit/ItemController.h"
#include "kit/PreloadScript.h"
#include "platform/paint/PaintSurface.h"
#include "rules/GlobalVariables.h"
#include "rules/SoundManager.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "scenes/facepaint/FacePaintSalon.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pelmora {
namespace {

// Side of the square face canvas in pixels. At four bytes a pixel the whole canvas is 512 * 512 *
// 4 = 1,048,576 bytes, the mask size expected on leaving the salon.
constexpr int canvasSize = 512;
// In canvas pixels. IsInDisc has to follow the brush's own rule, or the comparison pixel by pixel
// fails along the rim.
constexpr int brushRadius = 32;

struct CanvasPixel {
    int x = 0;
    int y = 0;
};

// Lookups that the scene guarantees; a missing one fails the test instead of crashing it.
template <class T>
T& Required(T* value, const char* what) {
    if (!value) throw std::runtime_error(std::string("missing ") + what);
    return *value;
}

// Gives nullopt when the renderer shows no sprite; a missing renderer throws instead.
std::optional<Sprite> ShownSprite(SceneObject* holder) {
    return Required(holder->GetComponent<SpriteRenderer>(), "a sprite renderer").sprite;
}

bool IsInDisc(int x, int y, CanvasPixel centre) {
    const int dx = x - centre.x;
    const int dy = y - centre.y;
    // Strictly less, so a pixel exactly 32 away is outside: (32, 0) gives 1024 and fails, (31, 7)
    // gives 961 + 49 = 1010 and passes.
    return dx * dx + dy * dy < brushRadius * brushRadius;
}

std::array<std::uint8_t, 4> PixelAt(std::span<const std::uint8_t> pixels, int x, int y) {
    // Rows follow one another at four bytes a pixel: (1, 2) starts at (2 * 512 + 1) * 4 = 4100.
    const std::size_t offset = (static_cast<std::size_t>(y) * canvasSize + static_cast<std::size_t>(x)) * 4;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

// Plays the salon through taps and pointer input. The salon and surface pointers lead into the
// loaded scene and must be fetched again after a scene change. An ASSERT inside a helper leaves
// that helper only: the failure is recorded, but the test body runs on.
class FacePaintSalonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static, so a scene chosen in an earlier test would otherwise carry over into this one.
        PreloadScript::nextScene.reset();
        LoadSalon("FacePaintSalon");
    }

    void LoadSalon(std::string_view name) {
        ASSERT_TRUE(harness.LoadScene(name));
        SceneObject* object = harness.Find(FacePaintSalonController::objectName);
        ASSERT_NE(object, nullptr);
        salon = object->GetComponent<FacePaintSalonController>();
        ASSERT_NE(salon, nullptr);
        surface = salon->FaceSurface();
        ASSERT_NE(surface, nullptr);
        harness.StepFrames(1);
    }

    GlobalVariables& State() const { return *GlobalVariables::Instance; }
    // A view, not a copy: it shows later strokes too, so a test that compares before and after
    // copies the bytes into a vector first.
    std::span<const std::uint8_t> Canvas() const { return surface->PixelBuffer(); }
    // Looks at colour as well as alpha, so a transparent pixel with colour left in it does not
    // count as blank.
    bool IsBlank() const {
        return std::all_of(Canvas().begin(), Canvas().end(), [](std::uint8_t byte) { return byte == 0; });
    }
    SceneObject& Brush() const { return *salon->brushHolder->GetChild(0); }
    bool IsListOpen() const { return salon->itemsListHolder->IsActiveInHierarchy(); }

    void ShowPage(int page) {
        // The pages run from 0 to 2, so two taps are enough. The limit of three keeps a button
        // that does nothing from looping forever.
        for (int step = 0; step < 3 && salon->currentGroupHolder != page; ++step) {
            ASSERT_TRUE(harness.Tap(salon->currentGroupHolder < page ? "NextButton" : "PreviousButton"));
        }
        ASSERT_EQ(salon->currentGroupHolder, page);
    }
    // Opening moves the list down by half an entry per entry, and the scroll view springs it
    // back; a finger taps once it has settled.
    void OpenGroup(int group) {
        // Four groups share a page: group 9 is on page 9 / 4 = 2.
        ShowPage(group / 4);
        ASSERT_TRUE(harness.Tap("GroupButton" + std::to_string(group)));
        ASSERT_TRUE(IsListOpen());
        harness.StepSeconds(0.5);
    }
    // The live entries of the list, in order (removed ones go at the end of the frame).
    std::vector<ItemController*> Entries() const {
        std::vector<ItemController*> entries;
        // Steps down the holder's fixed nesting to the object whose children are the entries.
        // Another child order in the scene breaks this path.
        for (SceneObject* child : salon->itemsListHolder->GetChild(0)->GetChild(0)->Children()) {
            if (!child->IsDestroyed()) entries.push_back(child->GetComponent<ItemController>());
        }
        return entries;
    }
    // Searches by the entry's own index, not by its place. The no-item entry comes first with
    // index -1, so item 0 stands second. Throws if there is no match, since a reference cannot say
    // "none".
    ItemController& Entry(int index) const {
        for (ItemController* entry : Entries()) {
            if (entry->index == index) return *entry;
        }
        throw std::runtime_error("no list entry " + std::to_string(index));
    }
    // Goes through the same taps as a player. An index of -1 picks the no-item entry.
    void Choose(int group, int index) {
        OpenGroup(group);
        ASSERT_TRUE(harness.Tap(Entry(index).GetSceneObject()));
    }

    Vector2 ScreenPointOf(const Transform& transform) const {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(transform.Position());
        return {screen.x, screen.y};
    }
    // The canvas pixel under a world point, as the face layer's quad maps it.
    CanvasPixel CanvasPixelUnder(Vector3 world) {
        const Rect face = *harness.ScreenRectOf(*salon->faceMaskHolder);
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        // Takes the point as a fraction of the face rectangle and scales it to 512: a quarter of
        // the way across is pixel 128. floor matters left of the face, where a bare cast would
        // turn -0.5 into pixel 0.
        return {static_cast<int>(std::floor((screen.x - face.x) / face.width * canvasSize)),
                static_cast<int>(std::floor((screen.y - face.y) / face.height * canvasSize))};
    }
    // Picks the brush up, carries its tip to a screen point, holds it there and lets go.
    // Returns the canvas pixel the tip stood over.
    CanvasPixel PaintWithTipAt(Vector2 target) {
        SceneObject& brush = Brush();
        SceneObject& tip = *brush.FindChild("BrushTip");
        const Vector2 grip = ScreenPointOf(brush.GetTransform());
        // The pointer holds the brush by its grip, but the paint comes from the tip. Moving the
        // pointer to the target minus this offset brings the tip itself over the target.
        const Vector2 tipOffset = ScreenPointOf(tip.GetTransform()) - grip;
        Input::InjectPointerDown(grip);
        harness.StepFrames(1);
        Input::InjectPointerMove(target - tipOffset);
        harness.StepFrames(3);
        // Sampled while the pointer is still down, because the eyes open again on release.
        eyesShutWhileHeld = salon->eyeClosedLeft->ActiveSelf() && !salon->eyeOpenRight->ActiveSelf();
        // Worked out from where the tip really stands, not from the target, and read before the
        // release, so that the caller's expected disc is centred where the brush was held.
        const CanvasPixel painted = CanvasPixelUnder(tip.GetTransform().Position());
        Input::InjectPointerUp(target - tipOffset);
        harness.StepFrames(1);
        return painted;
    }
    // u and v are fractions of the face rectangle; (0.5, 0.5) is its middle.
    Vector2 FaceScreenPoint(float u, float v) {
        const Rect face = *harness.ScreenRectOf(*salon->faceMaskHolder);
        return {face.x + u * face.width, face.y + v * face.height};
    }
    // The screen point over an opaque pixel of a design, so a stroke there leaves paint.
    Vector2 OverPaintOf(const std::string& design) {
        const std::shared_ptr<Texture> texture = Resources::LoadTexture(design);
        // Searches the middle of the design in steps of 8. A texture that did not load ends the
        // loop at once and leads to the failure below.
        for (int y = 128; texture && y < 384; y += 8) {
            for (int x = 128; x < 384; x += 8) {
                if (PixelAt(texture->Pixels(), x, y)[3] == 255) {
                    // The added half aims at the middle of the pixel, not its edge, so rounding on
                    // the way back to canvas pixels is less likely to pick a neighbour.
                    return FaceScreenPoint((static_cast<float>(x) + 0.5f) / canvasSize, (static_cast<float>(y) + 0.5f) / canvasSize);
                }
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and a usable point is still returned.
        ADD_FAILURE() << design << " has no opaque pixel near the middle";
        return FaceScreenPoint(0.5f, 0.5f);
    }

    Harness harness;
    FacePaintSalonController* salon = nullptr;
    PaintSurface* surface = nullptr;
    // Written by PaintWithTipAt on each stroke, so it holds the result of the latest one.
    bool eyesShutWhileHeld = false;
};

TEST_F(FacePaintSalonTest, PaintingCopiesTheDesignIntoExactlyOneDiscAndASecondDesignReplacesIt) {
    const std::shared_ptr<Texture> butterfly = Resources::LoadTexture("Items/Butterflies/butterfly_0");
    const std::shared_ptr<Texture> flower = Resources::LoadTexture("Items/Flowers/flower_0");
    ASSERT_TRUE(butterfly && flower);
    ASSERT_TRUE(IsBlank());

    Choose(0, 0);
    EXPECT_FALSE(IsListOpen());
    EXPECT_TRUE(salon->brushHolder->ActiveSelf());
    EXPECT_TRUE(IsBlank()) << "choosing a design must not change the face";
    EXPECT_TRUE(salon->tutorialHolder->ActiveSelf());
    EXPECT_TRUE(salon->blockInteractionObject->ActiveSelf());

    // Compared as a difference, since the counter may already stand above zero by now.
    const int shoutsBefore = SoundManager::Instance()->shoutCouter;
    const CanvasPixel first = PaintWithTipAt(FaceScreenPoint(0.45f, 0.55f));
    EXPECT_TRUE(eyesShutWhileHeld);
    EXPECT_TRUE(salon->eyeOpenLeft->ActiveSelf()) << "the eyes open again on release";
    EXPECT_GT(SoundManager::Instance()->shoutCouter, shoutsBefore) << "the release asks for \"shout\"";
    EXPECT_FALSE(salon->isTutorial);
    EXPECT_FALSE(salon->tutorialHolder->ActiveSelf());
    EXPECT_FALSE(salon->blockInteractionObject->ActiveSelf());

    Choose(1, 0);
    // The shift of 40 is in screen units while the radius is in canvas pixels, so the two checks
    // below confirm that the tip moved, but by less than one radius.
    const CanvasPixel second = PaintWithTipAt(FaceScreenPoint(0.45f, 0.55f) + Vector2{40.0f, 0.0f});
    ASSERT_GT(second.x, first.x);
    ASSERT_LT(second.x - first.x, brushRadius) << "the discs must overlap";

    int overlapping = 0;
    int opaqueFromDesigns = 0;
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            std::array<std::uint8_t, 4> expected{0, 0, 0, 0};
            // The second disc is tested first because its design replaces the earlier one. The
            // flower's bytes are expected as they are, transparent ones included, with no
            // blending, and outside both discs the canvas must still be zero.
            if (IsInDisc(x, y, second)) {
                expected = PixelAt(flower->Pixels(), x, y);
                if (IsInDisc(x, y, first)) ++overlapping;
            } else if (IsInDisc(x, y, first)) {
                expected = PixelAt(butterfly->Pixels(), x, y);
            }
            if (expected[3] != 0) ++opaqueFromDesigns;
            // ASSERT stops at the first wrong pixel instead of reporting up to 262,144 of them.
            ASSERT_EQ(PixelAt(Canvas(), x, y), expected) << x << ", " << y;
        }
    }
    // Without these two counts the comparison could pass with no overlap at all, or on transparent
    // parts of the designs only.
    EXPECT_GT(overlapping, 0);
    EXPECT_GT(opaqueFromDesigns, 0) << "the discs must land where the designs have paint";
}

TEST_F(FacePaintSalonTest, TheNoItemEntryOfADesignGroupWipesTheFaceAndPutsTheBrushAway) {
    Choose(3, 1);
    // Aims at an opaque pixel of the same star. A stroke over a transparent part could leave the
    // canvas blank, and the wipe would then prove nothing.
    PaintWithTipAt(OverPaintOf("Items/Stars/star_1"));
    ASSERT_FALSE(IsBlank());

    Choose(3, -1);
    EXPECT_TRUE(IsBlank());
    EXPECT_FALSE(salon->brushHolder->ActiveSelf());
    EXPECT_FALSE(IsListOpen());
}

TEST_F(FacePaintSalonTest, EarringsAndNecklacesStoreTheirReferenceAndShowOnTheGirl) {
    struct Case {
        int group;
        // A pointer to member, so that one loop can check two different fields of the game state.
        std::string GlobalVariables::*slot;
        std::vector<SceneObject*> holders;
        std::string reference;
    };
    const std::vector<Case> cases{
        {8, &GlobalVariables::earrring, {salon->leftEarring, salon->rightEarring}, "Earrings#earrings#3"},
        {9, &GlobalVariables::necklace, {salon->necklaceHolder}, "Necklaces#necklaces#1"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE("group " + std::to_string(expected.group));
        // The reference ends in the sheet position, which is also the entry's index here: '3' -
        // '0' is 3. This works for single digits only.
        const int index = expected.reference.back() - '0';
        Choose(expected.group, index);
        EXPECT_EQ(State().*expected.slot, expected.reference);
        const std::vector<Sprite> sheet = Resources::LoadAllSprites(expected.group == 8 ? "Items/Earrings/earrings"
                                                                                        : "Items/Necklaces/necklaces");
        for (SceneObject* holder : expected.holders) {
            ASSERT_TRUE(ShownSprite(holder));
            EXPECT_EQ(ShownSprite(holder)->rect, sheet.at(static_cast<std::size_t>(index)).rect);
        }
        EXPECT_FALSE(salon->brushHolder->ActiveSelf());

        // Takes the piece off again. The holders then show the default sprite rather than having
        // none, which is why the sprite can be dereferenced below.
        Choose(expected.group, -1);
        EXPECT_EQ(State().*expected.slot, "");
        for (SceneObject* holder : expected.holders) EXPECT_EQ(ShownSprite(holder)->rect, salon->defaultEmptySprite->rect);
    }
}

TEST_F(FacePaintSalonTest, ALockedDesignWaitsForTheVideoAndIsAppliedOnTheNextTap) {
    // The tutorial's blocker would keep the finger off the group buttons afterwards.
    salon->isTutorial = false;
    // Butterflies item 2 has lock type 1 in the shipped configuration.
    OpenGroup(0);
    ASSERT_TRUE(Entry(2).lockIcon->ActiveSelf());
    ASSERT_TRUE(harness.Tap(Entry(2).GetSceneObject()));
    EXPECT_EQ(salon->itemIndexToUnlock, 2);
    EXPECT_TRUE(IsListOpen()) << "a locked item is not applied";
    EXPECT_FALSE(salon->brushHolder->ActiveSelf());

    // The entry is looked up anew at every check instead of being held, so the wait also works if
    // the list is rebuilt meanwhile. 30 seconds is the limit, not the expected length.
    ASSERT_TRUE(harness.RunUntil([&] { return !Entry(2).lockIcon->ActiveSelf(); }, 30.0));
    // The unlock is stored as category name and item index in the game state, apart from the
    // list's entries, so a reopened list can show the item without its lock.
    EXPECT_EQ(State().listOfItemsUnlockedByVideo, (std::vector<ItemVideoUnlock>{{"Butterflies", 2}}));
    EXPECT_TRUE(IsListOpen());

    ASSERT_TRUE(harness.Tap(Entry(2).GetSceneObject()));
    EXPECT_FALSE(IsListOpen());
    EXPECT_TRUE(salon->brushHolder->ActiveSelf());
    EXPECT_EQ(Required(Brush().GetComponent<BrushController>(), "the brush").targetDrawTexture,
              Resources::LoadTexture("Items/Butterflies/butterfly_2"));
    OpenGroup(0);
    EXPECT_FALSE(Entry(2).lockIcon->ActiveSelf()) << "reopened, the item shows no lock";
}

TEST_F(FacePaintSalonTest, AVideoWatchedAcrossARestartStillUnlocksTheTappedDesign) {
    salon->isTutorial = false;
    OpenGroup(0);
    ASSERT_TRUE(harness.Tap(Entry(2).GetSceneObject()));
    // Comes before the video has unlocked anything and sets the current group to -1, but leaves
    // the list in place, so item 2 can still be looked up. Butterflies is the first category, the
    // one the catalogue falls back to for a group of -1.
    salon->Restart();
    ASSERT_EQ(salon->currentGroup, -1);
    ASSERT_TRUE(harness.RunUntil([&] { return !Entry(2).lockIcon->ActiveSelf(); }, 30.0));
    EXPECT_EQ(State().listOfItemsUnlockedByVideo, (std::vector<ItemVideoUnlock>{{"Butterflies", 2}}));
}

TEST_F(FacePaintSalonTest, LeavingForwardFromTheLastPageStoresTheWholeCanvasAndGoesToDressUp) {
    Choose(2, 0);
    PaintWithTipAt(OverPaintOf("Items/Hearts/heart_0"));
    ASSERT_FALSE(IsBlank());
    ShowPage(2);
    ASSERT_EQ(salon->currentGroupHolder, 2);
    // Copied because Canvas() is a view into the surface, which belongs to the scene about to be
    // left.
    const std::vector<std::uint8_t> painted(Canvas().begin(), Canvas().end());

    ASSERT_TRUE(harness.Tap("NextButton"));
    EXPECT_EQ(State().faceMask.size(), 1'048'576u);
    EXPECT_EQ(State().faceMask, painted);
    // DressUp is not loaded directly: nextScene names it while PreloadScene is active, which is
    // why the test then runs on for up to 5 seconds.
    EXPECT_EQ(PreloadScript::nextScene, "DressUp");
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "PreloadScene");

    // The dress-up girl wears the painted face.
    ASSERT_TRUE(harness.RunUntil([&] { return harness.GetEngine().ActiveSceneName() == "DressUp"; }, 5.0));
    harness.StepFrames(1);
    const auto* girl = harness.GetEngine().FindComponentOfType<GirlSkinController>();
    ASSERT_TRUE(girl && girl->maskHolder);
    const RawImage& mask = Required(girl->maskHolder->GetComponent<RawImage>(), "the mask image");
    ASSERT_TRUE(mask.texture);
    // With four iterators std::equal compares the lengths too; with three it would read past the
    // end of a shorter texture.
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), mask.texture->Pixels().begin(), mask.texture->Pixels().end()));
}

TEST_F(FacePaintSalonTest, WalkingBackFromDressUpSheStillWearsHerEarringsAndNecklaceOnAFreshCanvas) {
    salon->isTutorial = false;
    Choose(8, 3);
    Choose(9, 1);
    Choose(2, 0);
    PaintWithTipAt(OverPaintOf("Items/Hearts/heart_0"));
    ShowPage(2);
    ASSERT_TRUE(harness.Tap("NextButton"));
    ASSERT_TRUE(harness.RunUntil([&] { return harness.GetEngine().ActiveSceneName() == "DressUp"; }, 5.0));
    harness.StepFrames(1);
    harness.PressBack();
    ASSERT_TRUE(harness.RunUntil([&] { return harness.GetEngine().ActiveSceneName() == "FacePaintSalon"; }, 5.0));
    harness.StepFrames(1);
    // The old pointers led into a scene that has been unloaded, so both must be renewed before
    // they are used.
    salon = Required(harness.Find(FacePaintSalonController::objectName), "the salon").GetComponent<FacePaintSalonController>();
    surface = salon->FaceSurface();

    const std::vector<Sprite> earrings = Resources::LoadAllSprites("Items/Earrings/earrings");
    const std::vector<Sprite> necklaces = Resources::LoadAllSprites("Items/Necklaces/necklaces");
    // The scene is new, so what she wears has to come from the stored references:
    // "Earrings#earrings#3" stands for position 3 on the sheet.
    for (SceneObject* ear : {salon->leftEarring, salon->rightEarring}) {
        ASSERT_TRUE(ShownSprite(ear));
        EXPECT_EQ(ShownSprite(ear)->name, earrings.at(3).name);
    }
    ASSERT_TRUE(ShownSprite(salon->necklaceHolder));
    EXPECT_EQ(ShownSprite(salon->necklaceHolder)->name, necklaces.at(1).name);
    EXPECT_EQ(State().earrring, "Earrings#earrings#3");
    // The salon's rule: the canvas starts from the scene's face again; the saved mask waits in
    // the game state until she leaves forward once more.
    EXPECT_TRUE(IsBlank());
    EXPECT_EQ(State().faceMask.size(), 1'048'576u);
}

TEST_F(FacePaintSalonTest, PreviousOnTheFirstPageAsksBeforeLeavingAndKeepsThePage) {
    // Starting on page 1 shows both uses of the button: the first tap turns back to page 0, the
    // second finds no page before it and opens the question instead.
    ShowPage(1);
    ASSERT_TRUE(harness.Tap("PreviousButton"));
    ASSERT_EQ(salon->currentGroupHolder, 0);
    EXPECT_TRUE(salon->group1->ActiveSelf());
    EXPECT_FALSE(salon->group2->ActiveSelf());

    ASSERT_TRUE(harness.Tap("PreviousButton"));
    EXPECT_EQ(salon->currentGroupHolder, 0);
    EXPECT_TRUE(salon->goToPreviosSalonDialog->ActiveSelf());
    // Follows the dialog's nesting down to the question text; another order of children in the
    // dialog breaks this path.
    const Text* text = salon->goToPreviosSalonDialog->GetChild(1)->GetChild(0)->GetChild(1)->GetChild(0)->GetChild(0)->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Do you want to go back to the spa?") << "the question says where Yes leads";
}

TEST_F(FacePaintSalonTest, RestartWipesTheFaceAndOutfitButKeepsTheSavedMaskAndTheOpenList) {
    // Sixteen sevens cannot be mistaken for a real mask of 1,048,576 bytes, so finding them
    // afterwards shows that Restart neither cleared nor rewrote the field.
    State().faceMask.assign(16, 7);
    Choose(8, 2);
    Choose(4, 0);
    PaintWithTipAt(OverPaintOf("Items/AnimalFaces/animal_0"));
    ASSERT_FALSE(IsBlank());
    // Opened last so that Restart meets an open list. It goes back to page 0 and group -1 but does
    // not close the list.
    OpenGroup(5);

    salon->Restart();
    EXPECT_TRUE(IsBlank());
    EXPECT_EQ(State().faceMask, std::vector<std::uint8_t>(16, 7));
    EXPECT_EQ(State().earrring, "");
    EXPECT_EQ(ShownSprite(salon->leftEarring)->rect, salon->defaultEmptySprite->rect);
    EXPECT_EQ(salon->currentGroup, -1);
    EXPECT_EQ(salon->currentGroupHolder, 0);
    EXPECT_TRUE(salon->group1->ActiveSelf());
    EXPECT_FALSE(salon->group2->ActiveSelf());
    EXPECT_TRUE(IsListOpen());
    EXPECT_FALSE(salon->brushHolder->ActiveSelf());
}

TEST_F(FacePaintSalonTest, GroupTenHasNoButtonHoldsOnlyTheNoItemEntryAndATapOnlyClosesTheList) {
    salon->isTutorial = false;
    Choose(0, 1);
    PaintWithTipAt(OverPaintOf("Items/Butterflies/butterfly_1"));
    Choose(8, 1);
    // Taken after the stroke. The tap on the no-item entry below must leave these bytes alone,
    // unlike the same entry in a design group, which wipes the face.
    const std::vector<std::uint8_t> face(Canvas().begin(), Canvas().end());
    // The spare group has no button on its page; opened all the same, it holds nothing to choose.
    ShowPage(2);
    EXPECT_NE(harness.Find("GroupButton9"), nullptr);
    EXPECT_EQ(harness.Find("GroupButton10"), nullptr);
    salon->OpenGroup(10);
    harness.StepSeconds(0.5);
    ASSERT_TRUE(IsListOpen());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0]->index, -1);

    ASSERT_TRUE(harness.Tap(Entry(-1).GetSceneObject()));
    EXPECT_FALSE(IsListOpen());
    // The earring stays on too, although the no-item entry of group 8 would take it off.
    EXPECT_EQ(State().earrring, "Earrings#earrings#1");
    EXPECT_TRUE(std::equal(face.begin(), face.end(), Canvas().begin(), Canvas().end()));
    EXPECT_FALSE(salon->brushHolder->ActiveSelf());
}

TEST_F(FacePaintSalonTest, TheSalonReadsItsCatalogueInGroupOrderWithExclusionsAndLocks) {
    std::vector<std::string> names;
    for (const Category& category : salon->categories) names.push_back(category.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Butterflies", "Flowers", "Hearts", "Stars", "AnimalFaces", "Rainbows",
                                               "Crowns", "Sparkles", "Earrings", "Necklaces"}));
    const Category& hearts = salon->categories[2];
    ASSERT_EQ(hearts.items.size(), 4u) << "heart_4 is left out";
    std::vector<int> lockTypes;
    for (const Item& item : hearts.items) lockTypes.push_back(item.lockType);
    EXPECT_EQ(lockTypes, (std::vector<int>{0, 0, 1, 0}));
    // Reopening rebuilds the list: the no-item entry first, then one entry per item.
    OpenGroup(2);
    OpenGroup(2);
    harness.StepFrames(1);
    // Five, not ten: one no-item entry and four items, with nothing left over from the first
    // opening.
    ASSERT_EQ(Entries().size(), 5u);
    EXPECT_EQ(Entries()[0]->index, -1);
    EXPECT_EQ(Entries()[4]->index, 3);
}

TEST_F(FacePaintSalonTest, ADesignWithoutATextureIsReportedAndItsBrushPaintsNothing) {
    // Builds the ordinary salon and then replaces its item text with a single design whose texture
    // cannot be found. Setting the field in the builder is early enough, because components wake
    // only after the builder has returned.
    harness.Registry().Register("FacePaintSalonWithMissingDesign", [](Scene& scene) {
        BuildFacePaintSalon(scene);
        SceneObject& object = Required(scene.Find(FacePaintSalonController::objectName), "the salon");
        Required(object.GetComponent<FacePaintSalonController>(), "the controller").itemsDeffinitions = "%Butterflies%\nghost#0#no_such_design#0#True#False\n";
    });
    LoadSalon("FacePaintSalonWithMissingDesign");
    Choose(0, 0);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "TEX IS NULL!"));
    // The brush comes out all the same; it just has no design to paint with.
    EXPECT_TRUE(salon->brushHolder->ActiveSelf());
    PaintWithTipAt(FaceScreenPoint(0.5f, 0.5f));
    EXPECT_TRUE(IsBlank());

    // The face starts painted here, so a brush that wiped instead of painting nothing shows.
    Choose(0, -1);
    // Puts the star on the surface directly, with no brush or list entry involved.
    ASSERT_TRUE(surface->SetDrawingTexture(*Resources::LoadTexture("Items/Stars/star_0")));
    const std::vector<std::uint8_t> before(Canvas().begin(), Canvas().end());
    Choose(0, 0);
    PaintWithTipAt(FaceScreenPoint(0.5f, 0.5f));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Canvas().begin(), Canvas().end()));
}

TEST_F(FacePaintSalonTest, TheEyesShutForHalfASecondAfterTwoSecondsAndOpenAgain) {
    ASSERT_TRUE(harness.RunUntil([&] { return salon->eyesShut; }, 2.5));
    EXPECT_TRUE(salon->eyeClosedLeft->ActiveSelf());
    EXPECT_FALSE(salon->eyeOpenRight->ActiveSelf());
    // Allows a little more than the half second for which the eyes are shut.
    ASSERT_TRUE(harness.RunUntil([&] { return !salon->eyesShut; }, 0.6));
    EXPECT_TRUE(salon->eyeOpenLeft->ActiveSelf());
    // Stays just short of two seconds, so the next blink must not have begun.
    harness.StepSeconds(1.9);
    EXPECT_FALSE(salon->eyesShut) << "the eyes stay open at least two seconds";
}

}  // namespace
}  // namespace pelmora
