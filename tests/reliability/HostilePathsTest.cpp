// Names in catalogue data and in outfit references become resource paths. Hand-edited or
// corrupted data must never make the game read a file outside assets/: a canary sheet beside the
// assets folder, which would load and show if it were reached, stays unread, the refusal is
// logged, and the salon plays on.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "kit/DressUpLogic.h"
#include "rules/GlobalVariables.h"
#include "tests/reliability/AssetsOverlay.h"
#include "tests/reliability/DressUpPlayer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr const char* catalogueFile = "Catalogue/dressUpItems.txt";
constexpr const char* mappingsFile = "Catalogue/dressUpMappings.json";
constexpr const char* refusal = "resource path escapes assets/";

// Where the bad name is written: the texture of the first hat, the name of the hats category
// (its header and its group mapping), or the worn hat's reference.
enum class Carrier { Texture, Category, HatReference };

struct HostileName {
    const char* what;
    Carrier carrier;
    std::string name;
};

std::string WithNul(std::string before, const std::string& after) {
    before.push_back('\0');
    return before + after;
}

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "no \"" << from << "\" in the shipped data";
    text.replace(at, from.size(), to);
}

void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Lays the name into the overlay's catalogue; a reference needs no change there.
void WriteCatalogue(const AssetsOverlay& overlay, const HostileName& hostile) {
    std::string catalogue = AssetsOverlay::ShippedText(catalogueFile);
    nlohmann::json mappings = nlohmann::json::parse(AssetsOverlay::ShippedText(mappingsFile));
    if (hostile.carrier == Carrier::Texture) ReplaceFirst(catalogue, "hats_0#0#hats#", "hats_0#0#" + hostile.name + "#");
    if (hostile.carrier == Carrier::Category) {
        ReplaceFirst(catalogue, "%Hats%", "%" + hostile.name + "%");
        // Aimed at the canary: "Items/<name>/canary".
        ReplaceEvery(catalogue, "#hats#", "#canary#");
        mappings["categoriesMappings"][1]["categoryName"] = hostile.name;
    }
    overlay.Replace(catalogueFile, catalogue);
    overlay.Replace(mappingsFile, mappings.dump());
}

bool ShowsTheCanary(Engine& engine) {
    for (const Image* image : engine.FindComponentsOfType<Image>()) {
        if (image->sprite && image->sprite->name.starts_with(AssetsOverlay::canarySpritePrefix)) return true;
    }
    return false;
}

TEST(HostilePathsTest, NamesThatWouldLeaveTheAssetsAreRefusedAndTheSalonPlaysOn) {
    AssetsOverlay overlay;
    const std::string outside = overlay.Outside().string();
    // Inside the assets folder, but a link to the canary.
    overlay.Link("Items/Hats/sneaky.png", overlay.Outside() / "canary.png");
    overlay.Link("Items/Hats/sneaky.json", overlay.Outside() / "canary.json");
    const std::string overlong(300, 'a');

    const std::vector<HostileName> names{
        {"parent steps", Carrier::Texture, "../../../canary"},
        {"absolute", Carrier::Texture, outside + "/canary"},
        {"link out", Carrier::Texture, "sneaky"},
        // Cut at the NUL, the path would name the real hats.
        {"NUL byte", Carrier::Texture, WithNul("hats", "/../../../canary")},
        {"overlong", Carrier::Texture, overlong},
        {"parent steps", Carrier::Category, "../.."},
        {"absolute", Carrier::Category, outside},
        {"NUL byte", Carrier::Category, WithNul("Hats", "/../../..")},
        {"overlong", Carrier::Category, overlong},
        {"parent steps", Carrier::HatReference, "../..#canary#0"},
        {"parent steps", Carrier::HatReference, "Hats#../../../canary#0"},
        {"absolute", Carrier::HatReference, outside + "#canary#0"},
        {"link out", Carrier::HatReference, "Hats#sneaky#0"},
        {"NUL byte", Carrier::HatReference, WithNul("Hats#hats", "#0")},
        {"overlong", Carrier::HatReference, "Hats#" + std::string(5000, 'a') + "#0"},
    };
    for (const HostileName& hostile : names) {
        SCOPED_TRACE(std::string(hostile.what) + (hostile.carrier == Carrier::Texture    ? " texture"
                                                  : hostile.carrier == Carrier::Category ? " category"
                                                                                         : " reference"));
        WriteCatalogue(overlay, hostile);
        Harness harness(HarnessOptions{.assetsFolder = overlay.Root()});
        DressUpPlayer player(harness);
        ASSERT_TRUE(player.Enter());
        if (hostile.carrier == Carrier::HatReference) {
            GlobalVariables::Instance->hat = hostile.name;
            ASSERT_TRUE(player.Enter());
            EXPECT_EQ(DressUpPlayer::Shows(player.Girl().hat), "empty");
            // The reference stays as it was; only a new hat replaces it.
            EXPECT_EQ(GlobalVariables::Instance->hat, hostile.name);
        } else {
            EXPECT_EQ(player.PreviewOf(1), "(none)");
        }
        EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, refusal));
        EXPECT_EQ(harness.GetEngine().CaughtFailures(), 1);
        EXPECT_FALSE(ShowsTheCanary(harness.GetEngine()));
        player.PlaysOn();
    }
}

}  // namespace
}  // namespace pelmora
