#include "tests/reliability/DressUpPlayer.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "kit/ChildPath.h"
#include "kit/DressUpLogic.h"
#include "kit/ItemController.h"
#include "rules/GlobalVariables.h"
#include "salons/dressup/DressUpSalonConroller.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// Groups 0 to 3 sit in group1 and the rest in group2, where numbering restarts: group 5 is child 1
// there.
constexpr int firstGroupOfSecondContainer = 4;

}  // namespace

bool DressUpPlayer::Enter() {
    if (!harness.LoadScene("DressUp")) return false;
    harness.StepFrames(1);
    return Attach();
}

bool DressUpPlayer::Attach() {
    SceneObject* object = harness.Find("DressUpSalonController");
    // A failed lookup overwrites the pointer with null, so no controller from an earlier scene is
    // kept.
    controller = object ? object->GetComponent<DressUpSalonConroller>() : nullptr;
    EXPECT_NE(controller, nullptr) << "the salon has no controller";
    return controller != nullptr;
}

CharacterStruct& DressUpPlayer::Girl() const { return controller->dressUpHolder->Character; }

bool DressUpPlayer::OpenList(int group) {
    // A list left open by a failed tap covers the group bar; a child closes it first.
    if (controller->itemsListHolder->ActiveSelf() && !harness.Tap("CloseItemsButton")) return false;
    // An arrow is tapped only when the wrong container is showing: group 5 needs NextButton while
    // currentGroupHolder is 0, and no arrow once it is 1.
    const bool isInSecondContainer = group >= firstGroupOfSecondContainer;
    if (isInSecondContainer && controller->currentGroupHolder == 0 && !harness.Tap("NextButton")) return false;
    if (!isInSecondContainer && controller->currentGroupHolder == 1 && !harness.Tap("PreviousButton")) return false;
    if (!harness.Tap("GroupButton" + std::to_string(group))) return false;
    // The list opens scrolled down and springs back into place; a finger waits for it.
    harness.StepSeconds(1.0);
    return controller->itemsListHolder->ActiveSelf();
}

std::vector<ItemController*> DressUpPlayer::ListButtons() const {
    std::vector<ItemController*> buttons;
    SceneObject* content = ChildAtPath(*controller->itemsListHolder, {0, 0});
    if (!content) return buttons;
    for (SceneObject* child : content->Children()) {
        // Destroyed children can still be listed here; counting them would shift the positions
        // Choose relies on.
        if (child->IsDestroyed()) continue;
        if (auto* button = child->GetComponent<ItemController>()) buttons.push_back(button);
    }
    return buttons;
}

bool DressUpPlayer::Choose(int group, std::size_t position) {
    if (!OpenList(group)) return false;
    const std::vector<ItemController*> buttons = ListButtons();
    // Position 0 is the no-item button, so item n sits at n + 1; a position past the end is
    // refused before any tap.
    if (position >= buttons.size()) return false;
    if (!harness.Tap(buttons[position]->GetSceneObject())) return false;
    harness.StepFrames(2);
    return true;
}

bool DressUpPlayer::LeaveForHome() {
    if (!harness.Tap("MenuButton") || !harness.Tap("HomeButton") || !harness.Tap("YesButton")) return false;
    return harness.RunUntil([this] { return harness.GetEngine().ActiveSceneName() == "HomeScreen"; }, 15.0);
}

void DressUpPlayer::PlaysOn() {
    // Callers may arrive with failures already caught, so only the increase counts.
    const int failuresBefore = harness.GetEngine().CaughtFailures();
    // Position 2 is skirt 1. A failed assertion leaves only this method, and the calling test runs
    // on.
    ASSERT_TRUE(Choose(3, 2)) << "the skirt list does not open";
    EXPECT_EQ(GlobalVariables::Instance->skirt, "Skirts#skirts#1");
    // A worn skirt is drawn on the pants image.
    EXPECT_EQ(Shows(Girl().pants), "skirts_1");
    EXPECT_TRUE(LeaveForHome());
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), failuresBefore) << "playing on after the fault failed again";
}

std::string DressUpPlayer::Shows(const Image* image) {
    if (!image) return "(no image)";
    if (!image->sprite) return "(none)";
    return image->sprite->name;
}

std::string DressUpPlayer::PreviewOf(int group) const {
    SceneObject* container = group < firstGroupOfSecondContainer ? controller->group1 : controller->group2;
    const int first = group < firstGroupOfSecondContainer ? 0 : firstGroupOfSecondContainer;
    // The picture is child 1 of the group's button: group 5 gives the path {1, 1}. A missing
    // container or child ends as "(no image)", while an image without a sprite reads "(none)".
    SceneObject* preview = container ? ChildAtPath(*container, {group - first, 1}) : nullptr;
    return Shows(preview ? preview->GetComponent<Image>() : nullptr);
}

}  // namespace pelmora
