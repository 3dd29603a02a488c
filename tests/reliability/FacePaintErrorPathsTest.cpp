// The face-paint salon with designs that cannot be loaded: a missing file, and names that would
// reach outside assets/. The design is reported, nothing is painted with it, and the child
// goes on to another design and on to the dress-up salon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "kit/ItemController.h"
#include "kit/PreloadScript.h"
#include "platform/paint/PaintSurface.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "tests/reliability/AssetsOverlay.h"
#include "tests/reliability/DressUpPlayer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr const char* catalogueFile = "Catalogue/facePaintItems.txt";
// The start of one catalogue record, up to the "#" that closes its texture field; the rest of the
// record is left alone when this part is swapped.
constexpr const char* shippedDesign = "butterfly_1#1#butterfly_1#";

struct BadDesign {
    const char* what;
    // A std::string rather than a C string, because one of the names carries a NUL byte that must
    // survive.
    std::string texture;
    // Names that would leave assets/ are refused before any file is looked at.
    bool isRefused;
};

// Opens the butterflies and taps the entry with that index; false when either did not happen.
bool ChooseButterfly(Harness& harness, FacePaintSalonController& salon, int index) {
    if (!harness.Tap("GroupButton0")) return false;
    harness.StepSeconds(0.5);
    // The entry is matched by its own index, not by its place in the list. The tap's result is
    // returned at once, so the children are not walked any further after a tap that may change
    // them.
    for (SceneObject* child : salon.itemsListHolder->GetChild(0)->GetChild(0)->Children()) {
        auto* entry = child->GetComponent<ItemController>();
        if (!child->IsDestroyed() && entry && entry->index == index) return harness.Tap(*child);
    }
    return false;
}

TEST(FacePaintErrorPathsTest, ADesignThatCannotBeLoadedIsReportedAndTheSalonPlaysOn) {
    AssetsOverlay overlay;
    // The link lies under the root and its name has no parent steps; only its target is outside,
    // so the name alone does not give it away.
    overlay.Link("Items/Butterflies/sneaky.png", overlay.Outside() / "canary.png");
    std::string withNul = "butterfly_0";
    // Appended as a character, since a NUL inside a literal would end the conversion to
    // std::string early.
    withNul.push_back('\0');
    const std::vector<BadDesign> designs{
        {"missing", "butterfly_gone", false},
        {"parent steps", "../../../canary", true},
        {"link out", "sneaky", true},
        // Cut at the NUL, the path would name a real design.
        {"NUL byte", withNul + "/x", true},
        {"overlong", std::string(300, 'a'), true},
    };
    // Each round edits a fresh copy of this text, so one bad design never carries over into the
    // next.
    const std::string shipped = AssetsOverlay::ShippedText(catalogueFile);
    for (const BadDesign& design : designs) {
        SCOPED_TRACE(design.what);
        std::string catalogue = shipped;
        const std::size_t at = catalogue.find(shippedDesign);
        ASSERT_NE(at, std::string::npos);
        // Only the texture field changes, for example to "butterfly_1#1#butterfly_gone#". The
        // index field stays 1, which is how ChooseButterfly finds the broken entry.
        catalogue.replace(at, std::string(shippedDesign).size(), "butterfly_1#1#" + design.texture + "#");
        // The overlay is written before the harness is built, so the scene loads with the changed
        // catalogue.
        overlay.Replace(catalogueFile, catalogue);
        // This is static and outlives the harness, so it is cleared for every round to start
        // alike.
        PreloadScript::nextScene.reset();
        Harness harness(HarnessOptions{.assetsFolder = overlay.Root()});
        ASSERT_TRUE(harness.LoadScene("FacePaintSalon"));
        harness.StepFrames(1);
        SceneObject* object = harness.Find(FacePaintSalonController::objectName);
        auto* salon = object ? object->GetComponent<FacePaintSalonController>() : nullptr;
        ASSERT_NE(salon, nullptr);

        ASSERT_TRUE(ChooseButterfly(harness, *salon, 1));
        EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "TEX IS NULL!"));
        // Checked both ways: a refused name must log the escape, and the merely missing file must
        // not, although both log the line above.
        EXPECT_EQ(harness.Log().Contains(LogLevel::Error, "resource path escapes assets/"), design.isRefused);
        // No mask is set, yet the brush is out, so the drag below really tries to paint without a
        // design.
        EXPECT_EQ(salon->currentFaceMask, nullptr);
        EXPECT_TRUE(salon->brushHolder->ActiveSelf());
        // The first design brings the brush tutorial, which holds every tap until the brush is used.
        const Vector3 grip = Camera::Main()->WorldToScreenPoint(salon->brushHolder->GetChild(0)->GetTransform().Position());
        const std::optional<Rect> face = harness.ScreenRectOf(*salon->faceMaskHolder);
        ASSERT_TRUE(face);
        // Dragging from the brush's grip to the middle of the face uses the brush, which lifts the
        // block on taps checked next.
        harness.Drag({grip.x, grip.y}, face->Center(), 6);
        EXPECT_FALSE(salon->blockInteractionObject->ActiveSelf());
        const std::span<const std::uint8_t> canvas = salon->FaceSurface()->PixelBuffer();
        // Every byte still being zero means that no channel of any pixel was touched.
        EXPECT_TRUE(std::all_of(canvas.begin(), canvas.end(), [](std::uint8_t byte) { return byte == 0; }))
            << "a design that did not load painted something";

        // The same salon, not a reloaded one, has to accept a good design after the bad one.
        ASSERT_TRUE(ChooseButterfly(harness, *salon, 0));
        ASSERT_NE(salon->currentFaceMask, nullptr);
        EXPECT_EQ(salon->currentFaceMask->name, "Items/Butterflies/butterfly_0");
        for (int page = 0; page < 3; ++page) ASSERT_TRUE(harness.Tap("NextButton"));
        ASSERT_TRUE(harness.RunUntil([&harness] { return harness.GetEngine().ActiveSceneName() == "DressUp"; }, 15.0));
        harness.StepFrames(1);
        // The bad design is only logged and never counts as a caught failure, so the total stays
        // at zero for the whole visit.
        EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
        DressUpPlayer player(harness);
        // Attach rather than Enter: the salon was reached by playing, and Enter would load the
        // scene again and drop that route.
        ASSERT_TRUE(player.Attach());
        player.PlaysOn();
    }
}

TEST(FacePaintErrorPathsTest, AFractionalGroupNumberRefusesTheMappingsAndTheSalonStaysUsable) {
    AssetsOverlay overlay;
    std::string mappings = AssetsOverlay::ShippedText("Catalogue/facePaintMappings.json");
    const std::size_t at = mappings.find("\"index\": 1\n");
    ASSERT_NE(at, std::string::npos);
    overlay.Replace("Catalogue/facePaintMappings.json", mappings.replace(at, 12, "\"index\": 1.5\n"));
    Harness harness(HarnessOptions{.assetsFolder = overlay.Root()});
    ASSERT_TRUE(harness.LoadScene("FacePaintSalon"));
    harness.StepFrames(1);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "Catalogue/facePaintMappings.json cannot be read"));
    SceneObject* object = harness.Find(FacePaintSalonController::objectName);
    const auto* salon = object ? object->GetComponent<FacePaintSalonController>() : nullptr;
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(salon->categoriesMappings.size(), 0u);
    ASSERT_TRUE(harness.Tap("GroupButton0"));
    harness.StepSeconds(0.5);
    for (int page = 0; page < 3; ++page) ASSERT_TRUE(harness.Tap("NextButton"));
    EXPECT_TRUE(harness.RunUntil([&harness] { return harness.GetEngine().ActiveSceneName() == "DressUp"; }, 15.0));
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

}  // namespace
}  // namespace pelmora
