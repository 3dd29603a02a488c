// The dress-up salon played through its real scene: group buttons, the item list, dressing, the
// locked-item round trip, the reset and the way out.

#include "rules/AdvertisingSystem.h"
#include "kit/ChildPath.h"
#include "kit/DressUpLogic.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "kit/GirlSkinController.h"
#include "kit/ItemController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "kit/GirlReaction.h"
#include "rules/GlobalVariables.h"
#include "rules/SoundManager.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "kit/PreloadScript.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmora {
namespace {

constexpr const char* figurePath = "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp";

// Plays each test against the DressUp scene as the game loads it. The pointers below lead into
// that scene and own nothing, so they hold only until the next load; Load() fetches them again.
// Worn items, unlocks and the face mask sit in GlobalVariables instead, which is why a test can
// prepare them there and then call Load() to enter the salon with them.
class DressUpSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Load(); }

    // May be called again in the middle of a test. A failed ASSERT here leaves only this function:
    // after SetUp the test body is skipped, but after a later call the body goes on with whatever
    // the pointers held.
    void Load() {
        ASSERT_TRUE(harness.LoadScene("DressUp"));
        harness.StepFrames(1);
        SceneObject* object = harness.Find("DressUpSalonController");
        ASSERT_NE(object, nullptr);
        controller = object->GetComponent<DressUpSalonConroller>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->dressUpHolder, nullptr);
        girl = &controller->dressUpHolder->Character;
        // The item buttons are children of the holder's first grandchild, not of the holder
        // itself.
        content = ChildAtPath(*controller->itemsListHolder, {0, 0});
        ASSERT_NE(content, nullptr);
    }

    GlobalVariables& State() { return *GlobalVariables::Instance; }

    // The list buttons that stay once this frame's removals are done.
    std::vector<ItemController*> ListButtons() const {
        std::vector<ItemController*> buttons;
        for (SceneObject* child : content->Children()) {
            // A removed button stays among the children until the frame ends. Without this check,
            // a list rebuilt within one frame would be counted together with the one it replaces.
            if (child->IsDestroyed()) continue;
            if (auto* button = child->GetComponent<ItemController>()) buttons.push_back(button);
        }
        return buttons;
    }
    ItemController& ListButton(std::size_t position) const {
        const std::vector<ItemController*> buttons = ListButtons();
        // ASSERT works only in functions returning void, so a bad position throws. GoogleTest
        // reports the exception as a failure of the running test, and no reference is made past
        // the end.
        if (position >= buttons.size()) throw std::out_of_range("no list button " + std::to_string(position));
        return *buttons[position];
    }

    // Goes straight to the controller, so it works whichever container is showing and also for a
    // group without a button to tap. The frame lets the buttons of the previous list go.
    void OpenGroup(int group) {
        controller->OpenGroup(group);
        harness.StepFrames(1);
    }

    // As a player does: the container, the group button, then the item button at `position`.
    void Choose(int group, std::size_t position) {
        // Groups 0 to 3 have their buttons on the first container and the later ones on the
        // second, so the right container has to be showing before the tap. Choose(4, 6) from the
        // first container taps NextButton, then GroupButton4, then the seventh list button, which
        // stands for item 5.
        if (group >= 4 && controller->currentGroupHolder == 0) {
            ASSERT_TRUE(harness.Tap("NextButton"));
        }
        if (group < 4 && controller->currentGroupHolder == 1) {
            ASSERT_TRUE(harness.Tap("PreviousButton"));
        }
        ASSERT_TRUE(harness.Tap("GroupButton" + std::to_string(group)));
        // The list opens scrolled down and springs back into place; a finger waits for it.
        harness.StepSeconds(1.0);
        ASSERT_TRUE(controller->itemsListHolder->ActiveSelf());
        // Position 0 is the no-item button, so the button at position n wears item n - 1.
        ASSERT_TRUE(harness.Tap(ListButton(position).GetSceneObject()));
        harness.StepFrames(2);
    }

    // A missing image or sprite reads "(none)", which keeps it apart from a slot that was cleared
    // on purpose: that one carries a real sprite named "empty".
    static std::string Shows(const Image* image) {
        if (!image || !image->sprite) return "(none)";
        return image->sprite->name;
    }
    static std::string Shows(const SceneObject* object) { return object ? Shows(object->GetComponent<Image>()) : "(no object)"; }
    // A null object counts as not shown, so a check that something is hidden also passes when the
    // object does not exist.
    static bool IsShown(const SceneObject* object) { return object && object->ActiveSelf(); }
    static std::string TextOf(const SceneObject* object) {
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "(no text)";
    }

    // Declared before the pointers that lead into its scene. It is built anew for each test, so no
    // test sees the scene of another.
    Harness harness;
    DressUpSalonConroller* controller = nullptr;
    // Points at the Character member inside the dress-up holder, so it sees each change the
    // controller makes without being fetched again.
    CharacterStruct* girl = nullptr;
    SceneObject* content = nullptr;
};

TEST_F(DressUpSceneTest, TheCatalogueTakesItsLocksFromTheGameStateAndStopsAtABadLine) {
    controller->itemsDeffinitions =
        "%Hats%\n"
        "hat0#0#hats#0#false#TRUE#0\n"
        "hat1#1#hats#0#False#true#1\n"
        "hat2#2#hats#0#FALSE#True#2\n"
        "hat3#three#hats#0#False#True#3\n"
        "hat4#4#hats#0#False#True#4\n";
    controller->LoadItemsDeffinitions(std::nullopt);
    ASSERT_EQ(controller->categories.size(), 1u);
    const std::vector<Item>& hats = controller->categories[0].items;
    ASSERT_EQ(hats.size(), 3u);
    // The last column reads 1 for this hat and 2 for the next, yet their lock types are 0 and 1,
    // so the lock is not copied from that column.
    EXPECT_EQ(hats[1].lockType, 0);
    EXPECT_EQ(hats[2].lockType, 1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "line 5"));
}

TEST_F(DressUpSceneTest, EveryGroupListsItsItemsAfterTheNoItemButton) {
    struct Case {
        int group;
        std::size_t buttons;
        int firstIndex;
    };
    // Ten items in each mapped group; group 9 names no category.
    for (const Case& expected : {Case{0, 11, -1}, Case{1, 11, -1}, Case{4, 11, -1}, Case{6, 11, -1}, Case{8, 11, -1},
                                 Case{9, 1, -1}}) {
        OpenGroup(expected.group);
        const std::vector<ItemController*> buttons = ListButtons();
        ASSERT_EQ(buttons.size(), expected.buttons) << "group " << expected.group;
        EXPECT_EQ(buttons[0]->index, expected.firstIndex) << "group " << expected.group;
        EXPECT_EQ(Shows(buttons[0]->contentIcon), controller->noItemSprite->name);
        EXPECT_FALSE(IsShown(buttons[0]->lockIcon));
        for (std::size_t position = 1; position < buttons.size(); ++position) {
            EXPECT_EQ(buttons[position]->index, static_cast<int>(position) - 1);
            EXPECT_EQ(buttons[position]->secondaryContentIcon->IsEnabled(), expected.group == 0);
        }
    }
    OpenGroup(0);
    EXPECT_EQ(Shows(ListButton(3).contentIcon), "hairFront_2");
    EXPECT_EQ(Shows(ListButton(3).secondaryContentIcon), "hairBack_2");
}

// No frame is stepped between the calls. Stepping would drop the removed buttons and let the list
// spring back, and the offsets could no longer be added up.
TEST_F(DressUpSceneTest, OpeningAGroupScrollsOnePlacePerButtonCountingTheRemovedOnes) {
    Transform& list = content->GetTransform();
    const float start = list.LocalPosition().y;
    controller->OpenGroup(1);
    EXPECT_FLOAT_EQ(list.LocalPosition().y, start - 11 * 105.0f);
    // Reopened in the same frame: once for the list shown (11), once for the new one with the
    // removed buttons still counted (22).
    controller->OpenGroup(1);
    // In total 1155 + 1155 + 2310 = 4620 units below the start, at 105 units a button.
    EXPECT_FLOAT_EQ(list.LocalPosition().y, start - 11 * 105.0f - 11 * 105.0f - 22 * 105.0f);
}

// An unlock is stored as a category name with an item index. Unlocking corset 2 must therefore
// leave hat 2 locked, although both have the same index and sit at the same position in their
// lists.
TEST_F(DressUpSceneTest, LockIconsFollowTheVideoUnlocksOfTheirOwnCategory) {
    // Item 2 of every dress-up category is locked by the configuration.
    State().UnlockVideoItem("Corsets", 2);
    OpenGroup(1);
    ItemController& lockedHat = ListButton(3);
    ASSERT_TRUE(IsShown(lockedHat.lockIcon));
    EXPECT_EQ(Shows(lockedHat.lockIcon->GetComponent<Image>()), lockedHat.watchWideoIcon->name);
    EXPECT_FALSE(IsShown(ListButton(2).lockIcon));

    // Written straight to the state, past the controller, so the group is opened again to build
    // its buttons from the new unlock.
    State().UnlockVideoItem("Hats", 2);
    OpenGroup(1);
    EXPECT_FALSE(IsShown(ListButton(3).lockIcon));
    // The corset unlocked at the top of the test was recorded all along and shows as open in its
    // own group.
    OpenGroup(2);
    EXPECT_FALSE(IsShown(ListButton(3).lockIcon));
}

// The first tap on a locked item only notes its index and starts the video: the list stays open
// and no hat is worn. The reward adds the unlock and hides the lock icon, still without dressing
// her. It takes a second tap to put the hat on and close the list.
TEST_F(DressUpSceneTest, ALockedItemIsUnlockedByAVideoAndWornOnTheNextTap) {
    Choose(1, 3);
    EXPECT_EQ(controller->itemIndexToUnlock, 2);
    EXPECT_TRUE(controller->itemsListHolder->ActiveSelf());
    EXPECT_EQ(State().hat, "");
    // The simulated video plays to its verified reward.
    ASSERT_TRUE(harness.RunUntil([&] { return !State().listOfItemsUnlockedByVideo.empty(); }, 30.0));
    EXPECT_TRUE(controller->itemsListHolder->ActiveSelf());
    EXPECT_EQ(State().hat, "");
    ASSERT_EQ(State().listOfItemsUnlockedByVideo.size(), 1u);
    EXPECT_EQ(State().listOfItemsUnlockedByVideo[0], (ItemVideoUnlock{"Hats", 2}));
    // The icon goes from the button already on screen, without the group being opened again.
    EXPECT_FALSE(IsShown(ListButton(3).lockIcon));
    EXPECT_FALSE(IsShown(ListButton(0).lockIcon));

    harness.StepSeconds(1.0);
    ASSERT_TRUE(harness.Tap(ListButton(3).GetSceneObject()));
    harness.StepFrames(2);
    // A worn item is stored as category, sheet and sprite position joined by "#", so hat 2 reads
    // "Hats#hats#2".
    EXPECT_EQ(State().hat, "Hats#hats#2");
    EXPECT_EQ(Shows(girl->hat), "hats_2");
    EXPECT_FALSE(controller->itemsListHolder->ActiveSelf());

    // A reward that arrives with the list closed records nothing.
    controller->OnUnlockItemVideo();
    EXPECT_EQ(State().listOfItemsUnlockedByVideo.size(), 1u);
}

// The second OpenGroup runs without a frame in between, so the removed buttons are still children
// of the list, ahead of the new ones. A reward that counted children from the front would open a
// button about to disappear and leave the visible one locked.
TEST_F(DressUpSceneTest, AVideoRewardRightAfterTheListIsRebuiltUnlocksTheNewButton) {
    OpenGroup(1);
    // Set by hand in place of a tap on the locked hat, so that no video has to play.
    controller->itemIndexToUnlock = 2;
    controller->OpenGroup(1);
    controller->OnUnlockItemVideo();
    harness.StepFrames(1);
    EXPECT_FALSE(IsShown(ListButton(3).lockIcon));
}

// Stands outside the fixture because the advertising system has to be in place before the scene
// loads, and the fixture's SetUp would already have loaded it.
TEST(DressUpAdGateTest, WhileAdsAreOffALockedItemStaysLocked) {
    Harness harness;
    // June 2021 on the device: the ad gate is closed.
    harness.GetEngine().AddSystem<AdvertisingSystem>(
        AdvertisingSetup{.clock = std::make_unique<SteppingDeviceClock>(LocalDateTime{.year = 2021, .month = 6, .day = 15})});
    ASSERT_TRUE(harness.LoadScene("DressUp"));
    harness.StepFrames(1);
    auto* controller = harness.Find("DressUpSalonController")->GetComponent<DressUpSalonConroller>();
    ASSERT_NE(controller, nullptr);
    controller->OpenGroup(8);
    harness.StepFrames(1);
    controller->OnItemClick(8);
    // Long enough to show that nothing arrives late. The index stays noted and the list stays
    // open, but there is no unlock and no bag is put on.
    harness.StepSeconds(20.0);
    EXPECT_EQ(controller->itemIndexToUnlock, 8);
    EXPECT_TRUE(GlobalVariables::Instance->listOfItemsUnlockedByVideo.empty());
    EXPECT_EQ(GlobalVariables::Instance->bag, "");
    EXPECT_TRUE(controller->itemsListHolder->ActiveSelf());
}

// A corset and a skirt can be worn together, while a dress replaces both and a skirt replaces the
// dress. Each change has to agree in three places: the stored reference, the sprite in the slot
// and which layers are enabled.
TEST_F(DressUpSceneTest, DressCorsetAndSkirtExcludeEachOther) {
    Choose(2, 2);  // corset 1
    // An ordinary click leaves this entry at error level, so an error in the log does not by
    // itself mean that dressing failed.
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "ITEM CLICK"));
    Choose(3, 4);  // skirt 3
    // Checked only after the skirt is on, which shows that the skirt left the corset in place.
    EXPECT_EQ(State().corrset, "Corsets#corsets#1");
    EXPECT_EQ(State().skirt, "Skirts#skirts#3");
    EXPECT_TRUE(girl->pants->IsEnabled());
    EXPECT_TRUE(girl->shirt->IsEnabled());
    EXPECT_FALSE(girl->dress->IsEnabled());

    Choose(4, 6);  // dress 5 over both
    EXPECT_EQ(State().dress, "Dresses#dresses#5");
    EXPECT_EQ(State().corrset, "");
    EXPECT_EQ(State().skirt, "");
    // The slots are emptied as well as hidden. If they were only hidden, the old skirt would
    // reappear as soon as its layer was enabled again.
    EXPECT_EQ(Shows(girl->corset), "empty");
    EXPECT_EQ(Shows(girl->pants), "empty");
    EXPECT_EQ(Shows(girl->dress), "dresses_5");
    EXPECT_TRUE(girl->dress->IsEnabled());
    EXPECT_FALSE(girl->pants->IsEnabled());
    EXPECT_FALSE(girl->shirt->IsEnabled());

    // One skirt is enough to take the dress off and bring back both the skirt and the shirt layer.
    // The corset removed by the dress does not return.
    Choose(3, 1);  // a skirt over the dress
    EXPECT_EQ(State().dress, "");
    EXPECT_EQ(State().skirt, "Skirts#skirts#0");
    EXPECT_EQ(Shows(girl->dress), "empty");
    EXPECT_FALSE(girl->dress->IsEnabled());
    EXPECT_TRUE(girl->pants->IsEnabled());
    EXPECT_TRUE(girl->shirt->IsEnabled());
}

// The button clears the stored dress and its sprite, and closes the list as a real choice does.
TEST_F(DressUpSceneTest, TheNoItemButtonOfTheDressGroupTakesTheDressOff) {
    Choose(4, 1);
    ASSERT_EQ(State().dress, "Dresses#dresses#0");
    Choose(4, 0);
    EXPECT_EQ(State().dress, "");
    EXPECT_EQ(Shows(girl->dress), "empty");
    EXPECT_FALSE(controller->itemsListHolder->ActiveSelf());

    // With the skirt layers shown, the dress comes back into view, empty.
    girl->dress->SetEnabled(false);
    // No dress is worn at this point, so the tap has nothing to take off, yet it must still switch
    // the layers over to the dress.
    Choose(4, 0);
    EXPECT_TRUE(girl->dress->IsEnabled());
    EXPECT_FALSE(girl->pants->IsEnabled());
    EXPECT_FALSE(girl->shirt->IsEnabled());
    EXPECT_FALSE(girl->shirt->IsEnabled());
}

// Socks lie two sprites to an item, so item 3 starts at 2 * 3 = 6, and only that left-hand
// position is stored. Hair uses one position for both layers but stores a reference for each, as
// they come from different sheets.
TEST_F(DressUpSceneTest, PairsHairAndTheUnmappedGroup) {
    Choose(5, 4);  // socks 3: sprites 6 and 7
    EXPECT_EQ(State().sock, "Socks#socks#6");
    EXPECT_EQ(Shows(girl->sockLeft), "socks_3_left");
    EXPECT_EQ(Shows(girl->sockRight), "socks_3_right");

    Choose(0, 5);  // hair 4: two references from one item
    EXPECT_EQ(State().frontHair, "Hair#hairFront#4");
    EXPECT_EQ(State().backHair, "Hair#hairBack#4");
    EXPECT_EQ(Shows(girl->frontHair), "hairFront_4");
    EXPECT_EQ(Shows(girl->backHair), "hairBack_4");

    // Group 9 names no category: its only button puts nothing on and closes the list.
    OpenGroup(9);
    // The button's index is -1 and the group has no category to look it up in. The click must
    // neither fail nor touch what she already wears.
    controller->OnItemClick(ListButton(0).index);
    EXPECT_FALSE(controller->itemsListHolder->ActiveSelf());
    EXPECT_EQ(State().sock, "Socks#socks#6");
    EXPECT_EQ(State().frontHair, "Hair#hairFront#4");
}

// The hair list's first button is her own hair, not the first girl's: each girl keeps her own
// style into the final screen, which the saved picture shows.
TEST_F(DressUpSceneTest, TheFirstHairButtonGivesEachGirlHerOwnHairIntoTheFinalScreen) {
    for (const int skin : {0, 1, 2}) {
        State().skin = skin;
        Load();
        Choose(0, 5);
        ASSERT_EQ(State().frontHair, "Hair#hairFront#4");
        Choose(0, 0);
        const std::string own = "_" + std::to_string(skin);
        EXPECT_EQ(State().frontHair, "") << "girl " << skin;
        EXPECT_EQ(State().backHair, "") << "girl " << skin;
        EXPECT_EQ(girl->frontHair->sprite->texture->name, "Characters/Figure/hairFront") << "girl " << skin;
        EXPECT_EQ(Shows(girl->frontHair), "hairFront" + own);
        EXPECT_EQ(Shows(girl->backHair), "hairBack" + own);

        ASSERT_TRUE(harness.LoadScene("FinalScreen"));
        harness.StepFrames(2);
        for (const char* layer : {"frontHair", "backHair"}) {
            const SceneObject* shown = harness.Find(std::string("Canvas/GirlModel/PrincessFinalDressUp/") + layer);
            const Image* image = shown ? shown->GetComponent<Image>() : nullptr;
            ASSERT_TRUE(image && image->sprite) << layer;
            EXPECT_EQ(image->sprite->texture->name, std::string("Characters/Figure/") + (layer[0] == 'f' ? "hairFront" : "hairBack"));
            EXPECT_EQ(image->sprite->name, std::string(layer[0] == 'f' ? "hairFront" : "hairBack") + own) << "girl " << skin;
        }
    }
}

// The reset goes by what the state held when the scene loaded, not by an empty figure. The hat and
// necklace return to those values, the skirt put on since is removed, and the earrings and hair
// are cleared even though she came in with them.
TEST_F(DressUpSceneTest, ResetKeepsWhatTheSalonStartedWith) {
    // Back from the face-paint salon: a necklace, earrings and a painted mask, with a hat and
    // hair from an earlier visit.
    State().necklace = "Necklaces#necklaces#2";
    State().earrring = "Earrings#earrings#1";
    State().hat = "Hats#hats#4";
    State().frontHair = "Hair#hairFront#1";
    State().backHair = "Hair#hairBack#1";
    State().faceMask.assign(GirlSkinController::faceMaskBytes, 200);
    // The state has to be filled before this load, since the salon takes its starting values from
    // it.
    Load();
    // Position 6 is hat 5 and replaces hat 4, so the reset has something to undo. The next line
    // puts on skirt 1, for which there was no starting value.
    Choose(1, 6);
    Choose(3, 2);
    ASSERT_EQ(State().hat, "Hats#hats#5");
    ASSERT_TRUE(harness.Tap("MenuButton"));
    ASSERT_TRUE(harness.Tap("ResetButton"));
    harness.StepFrames(1);

    EXPECT_EQ(State().hat, "Hats#hats#4");
    EXPECT_EQ(State().necklace, "Necklaces#necklaces#2");
    EXPECT_EQ(State().earrring, "");
    EXPECT_EQ(State().frontHair, "");
    EXPECT_EQ(State().skirt, "");
    EXPECT_EQ(State().faceMask.size(), GirlSkinController::faceMaskBytes);
    EXPECT_EQ(Shows(girl->hat), "hats_4");
    EXPECT_EQ(Shows(girl->necklace), "necklaces_2");
    EXPECT_EQ(Shows(girl->earringRight), "empty");
    EXPECT_EQ(Shows(girl->pants), "empty");
    // Compares the sheet, not the sprite name: the default hair has the same sprite names as the
    // catalogue's hair, and only the sheet shows that the default is back.
    EXPECT_EQ(girl->frontHair->sprite->texture->name, "Characters/Figure/hairFront");
    EXPECT_EQ(girl->dress->sprite->texture->name, "Characters/Figure/dress");
    // Without her skirt she shows her dress layer again.
    EXPECT_TRUE(girl->dress->IsEnabled());
    EXPECT_FALSE(girl->pants->IsEnabled());
    EXPECT_FALSE(girl->shirt->IsEnabled());
    const SceneObject* maskObject = harness.Find(std::string(figurePath) + "/FaceMask");
    const RawImage* mask = maskObject ? maskObject->GetComponent<RawImage>() : nullptr;
    ASSERT_TRUE(mask && mask->texture);
    EXPECT_EQ(mask->texture->Width(), GirlSkinController::faceMaskSize);
}

// The sizes are fractions of the canvas, and the inner part is a fraction of the list. On a canvas
// 2400 units high, the list would be 0.88 * 2400 = 2112 and its first child 0.89 * 2112 = 1879.68.
TEST_F(DressUpSceneTest, TheListIsFittedToATallerScreenShortlyAfterTheStart) {
    // Set before loading again, because SetUp has already loaded the scene at the earlier size.
    Screen::SetSize(1080, 2400);
    Load();
    // The fitting is not done in the first frame, so the single frame in Load() is not enough.
    harness.StepSeconds(0.2);
    const Vector2 screen = harness.Find("Canvas")->GetComponent<RectTransform>()->Size();
    ASSERT_GT(screen.y, 1920.0f);
    const auto sizeOf = [](const SceneObject* object) { return object->GetComponent<RectTransform>()->Size(); };
    const Vector2 list = sizeOf(controller->itemsListHolder);
    EXPECT_FLOAT_EQ(list.x, screen.x);
    EXPECT_FLOAT_EQ(list.y, 0.88f * screen.y);
    EXPECT_FLOAT_EQ(sizeOf(controller->itemsListHolder->GetChild(0)).y, 0.89f * list.y);
    EXPECT_EQ(sizeOf(controller->itemsListHolder->Parent()), screen);
    EXPECT_EQ(sizeOf(harness.Find("Canvas/PopUps")), screen);
}

// On the first container, going back opens a question and leaves the container as it is. Going
// forward moves to the second container, and from there out to the final screen.
TEST_F(DressUpSceneTest, ContainersWalkToTheFinalScreenAndAskBeforeGoingBack) {
    ASSERT_TRUE(harness.Tap("PreviousButton"));
    SceneObject* previous = controller->goToPreviousSceneDialog;
    EXPECT_TRUE(previous->ActiveSelf());
    EXPECT_EQ(TextOf(ChildAtPath(*previous, {1, 0, 1, 0, 0})), "Do you want to go back to face painting?");
    EXPECT_EQ(controller->currentGroupHolder, 0);
    ASSERT_TRUE(harness.Tap("NoButton"));
    // The dialog does not vanish on the tap itself, so time has to pass before it counts as
    // closed.
    harness.StepSeconds(1.5);
    EXPECT_FALSE(previous->ActiveSelf());

    ASSERT_TRUE(harness.Tap("NextButton"));
    EXPECT_FALSE(controller->group1->ActiveSelf());
    EXPECT_TRUE(controller->group2->ActiveSelf());
    EXPECT_EQ(Shows(ChildAtPath(*controller->group2, {0, 1})), "dresses_0");
    // The open list covers the controls, but leaving does not wait for it to close.
    controller->OpenGroup(4);
    controller->OpenNextGroupContainer();
    harness.StepFrames(1);
    // The way out leads through a loading scene: PreloadScene becomes active and finds its
    // destination in this static name, so both have to be checked.
    EXPECT_EQ(PreloadScript::nextScene, "FinalScreen");
    EXPECT_EQ(harness.GetEngine().ActiveSceneName(), "PreloadScene");
}

// A button without a preview would open a list that puts nothing on: every button a container
// offers is a group the preview walk fills, on both containers.
TEST_F(DressUpSceneTest, EveryGroupButtonPreviewsItsGroupsFirstItem) {
    // One row for each container, in the order of its buttons. Hair is previewed by its back
    // layer, and socks and shoes by the left one of the pair.
    const std::vector<std::vector<std::string>> expected{
        {"hairBack_0", "hats_0", "corsets_0", "skirts_0"},
        {"dresses_0", "socks_0_left", "shoes_0_left", "bracelets_0", "bags_0"},
    };
    ASSERT_TRUE(harness.Tap("NextButton"));
    const std::vector<SceneObject*> containers{controller->group1, controller->group2};
    for (std::size_t container = 0; container < containers.size(); ++container) {
        std::vector<std::string> shown;
        // Child 1 of a group button holds the preview. A missing image would read "(none)" and
        // make the rows differ.
        for (SceneObject* button : containers[container]->Children()) shown.push_back(Shows(button->GetChild(1)));
        EXPECT_EQ(shown, expected[container]) << "container " << container + 1;
    }
}

// Hair has two layers, so moving it to another container could show both or shift the buttons
// after it. Here it shows the front layer alone, where the first container shows the back one, and
// the socks stay in their place.
TEST_F(DressUpSceneTest, HairOfferedFromTheSecondContainerShowsOneLayerLikeItsNeighbours) {
    // Changed after the scene has loaded but before the second container opens, so the test relies
    // on that container's previews being filled no earlier than the tap.
    controller->categoriesMappings[4].categoryName = "Hair";
    ASSERT_TRUE(harness.Tap("NextButton"));
    EXPECT_EQ(Shows(ChildAtPath(*controller->group2, {0, 1})), "hairFront_0");
    EXPECT_EQ(Shows(ChildAtPath(*controller->group2, {1, 1})), "socks_0_left");
}

}  // namespace
}  // namespace pelmora

namespace pelmora {
namespace {

// Every item put on answers: a ding, sparkles where it went on and a hop of joy; she breathes
// all the while, her feet staying where they stand.
TEST_F(DressUpSceneTest, AnItemPutOnDingsSparklesAndMakesHerHopWhileSheBreathesOnTheSpot) {
    SceneObject& figure = controller->dressUpHolder->GetSceneObject();
    GirlReaction* reaction = figure.GetComponent<GirlReaction>();
    ASSERT_NE(reaction, nullptr);
    const GirlReaction& life = *reaction;
    ASSERT_TRUE(life.breathes);
    // Where her feet stand, in the units of the holder she stands in.
    const auto feet = [&] {
        const Vector3 world = figure.GetTransform().TransformPoint({0.0f, -life.feetBelowPivot, 0.0f});
        return figure.Parent()->GetTransform().InverseTransformPoint(world);
    };
    const Vector3 standing = feet();
    harness.StepSeconds(GirlReaction::breathSeconds / 2.0);
    const Vector3 scale = figure.GetTransform().LocalScale();
    EXPECT_GT(scale.y / scale.x, 1.0f + GirlReaction::breathDepth) << "half way through a breath";
    EXPECT_NEAR(feet().y, standing.y, 0.5f);
    EXPECT_NEAR(feet().x, standing.x, 0.5f);

    Choose(1, 2);
    ASSERT_EQ(State().hat, "Hats#hats#1");
    AudioSource* ding = SoundManager::Instance()->SourceOf("puton");
    ASSERT_NE(ding, nullptr);
    EXPECT_TRUE(ding->IsPlaying());
    int sparkles = 0;
    for (const ParticleSystem* burst : harness.GetEngine().FindComponentsOfType<ParticleSystem>()) {
        if (burst->GetSceneObject().Name() == "RewardSparkles") sparkles += burst->ParticleCount();
    }
    EXPECT_GT(sparkles, 0);
    harness.StepSeconds(GirlReaction::hopSeconds / 3.0);
    EXPECT_GT(feet().y, standing.y + GirlReaction::hopHeight / 2.0f) << "off the ground in her hop";
    harness.StepSeconds(GirlReaction::hopSeconds);
    EXPECT_NEAR(feet().y, standing.y, 0.5f) << "back on her feet";
}

}  // namespace
}  // namespace pelmora
