// The content in assets/ checked with the game's own readers and loader. A failure lists each
// broken asset by its resource path.

#include "tests/content/ContentCheck.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace pelmora {
namespace {

const std::filesystem::path AssetsRoot = std::filesystem::path(PELMORA_SOURCE_DIR) / "assets";
// The limit applies to each salon by itself. One 512 x 512 texture decodes to 512 * 512 * 4 =
// 1,048,576 bytes, so sixty of that size fill it exactly.
constexpr std::uint64_t DecodedBudgetBytes = 60ull * 1024 * 1024;

// Every problem starts on a new line of its own, which sets the list below the assertion's text;
// an empty list gives empty text.
std::string Listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

// The catalogues are loaded once for the whole suite and handed out as const references, so the
// tests can share them without depending on their order. Load errors and reader warnings are
// stored during loading and reported later by the tests.
class ShippedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Log::SetStandardErrorEnabled(false);
        Resources::SetRoot(AssetsRoot);
        for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) {
            // The capture must exist before Load to collect its lines, and being local to the loop
            // body it keeps the two salons' messages apart.
            LogCapture log;
            ParseOutcome<SalonCatalogue> loaded = SalonCatalogue::Load(salon);
            for (const LogLine& line : log.Lines()) {
                // Info lines are normal progress; whatever else the readers log is kept, and the
                // first test expects none of it.
                if (line.level != LogLevel::Info) readingLog[salon] += "\n  " + line.text;
            }
            if (loaded.value) {
                catalogues.emplace(salon, std::move(*loaded.value));
            } else {
                // A failed load is only recorded here, so the other salon is still loaded and
                // SetUp can give the reason in each test.
                loadErrors[salon] = loaded.error;
            }
        }
    }
    static void TearDownTestSuite() {
        catalogues.clear();
        Resources::SetRoot({});
        Log::SetStandardErrorEnabled(true);
    }
    // This fatal check stops a test before its body runs, so Catalogue, whose at() throws for an
    // absent salon, is reached only when both have loaded.
    void SetUp() override {
        for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) {
            ASSERT_TRUE(catalogues.count(salon)) << SalonCatalogue::Name(salon) << ": " << loadErrors[salon];
        }
    }
    static const SalonCatalogue& Catalogue(Salon salon) { return catalogues.at(salon); }

    static inline std::map<Salon, SalonCatalogue> catalogues;
    static inline std::map<Salon, std::string> loadErrors;
    static inline std::map<Salon, std::string> readingLog;
};

TEST_F(ShippedContentTest, BothCatalogueTextsReadWithoutAWarningAndOfferEveryMappedGroup) {
    for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) {
        SCOPED_TRACE(SalonCatalogue::Name(salon));
        // A salon without warnings has no entry yet; the lookup creates an empty string, which is
        // the passing case.
        EXPECT_EQ(readingLog[salon], "") << "the readers complained";
        const auto problems = ContentCheck::CategoriesAndGroups(Catalogue(salon));
        EXPECT_TRUE(problems.empty()) << Listed(problems);
        // The item counts are printed for the reader of the test output and are not compared with
        // anything.
        std::cout << SalonCatalogue::Name(salon) << ":";
        for (const Category& category : Catalogue(salon).categories) std::cout << " " << category.name << " " << category.items.size();
        std::cout << "\n";
    }
}

TEST_F(ShippedContentTest, EveryItemResolvesToItsSprites) {
    for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) {
        const auto problems = ContentCheck::ItemSprites(Catalogue(salon));
        EXPECT_TRUE(problems.empty()) << Listed(problems);
    }
}

TEST_F(ShippedContentTest, FacePaintDesignsAreFaceSizedTexturesPaintedInsideTheFaceAndTheExclusionNamesARealItem) {
    const auto designs = ContentCheck::FacePaintDesigns(Catalogue(Salon::FacePaint));
    EXPECT_TRUE(designs.empty()) << Listed(designs);
    // The exclusion check below has nothing to report for an empty list, so the list must first be
    // shown to hold something.
    EXPECT_FALSE(Catalogue(Salon::FacePaint).texturesToExclude.empty()) << "the face-paint salon is meant to leave one design out";
    const auto exclusions = ContentCheck::Exclusions(Catalogue(Salon::FacePaint));
    EXPECT_TRUE(exclusions.empty()) << Listed(exclusions);
}

TEST_F(ShippedContentTest, LockSectionsSelectExactlyTheirCategoryWithAStatusPerItem) {
    // The lock text comes from the dress-up catalogue but is checked against the categories of
    // both salons, because a header could select a category of either one by its substring.
    const auto problems = ContentCheck::LockSections(Catalogue(Salon::DressUp).lockConfigurationText,
                                                     {&Catalogue(Salon::DressUp), &Catalogue(Salon::FacePaint)});
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ShippedContentTest, EverySoundNameOfTheSoundManagerHasItsFile) {
    const auto table = Resources::LoadText("Sounds/sounds");
    // The fatal check protects the dereference below: without the table there is nothing to check.
    ASSERT_TRUE(table.has_value());
    const auto problems = ContentCheck::SoundTable(*table);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ShippedContentTest, RigFilesParseWithTheirRectangles) {
    const auto problems = ContentCheck::RigFiles();
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ShippedContentTest, NothingUnderAssetsResolvesOutsideIt) {
    const auto problems = ContentCheck::EscapingFiles(AssetsRoot);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ShippedContentTest, EachSalonsItemTexturesFitTheDecodedBudget) {
    for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) {
        const std::uint64_t bytes = ContentCheck::DecodedItemBytes(Catalogue(salon));
        std::cout << SalonCatalogue::Name(salon) << " items decoded: " << bytes << " bytes ("
                  << static_cast<double>(bytes) / (1024.0 * 1024.0) << " MiB)\n";
        // A total of zero would fit the budget while meaning that no texture was counted.
        EXPECT_GT(bytes, 0u);
        EXPECT_LE(bytes, DecodedBudgetBytes) << SalonCatalogue::Name(salon);
    }
}

// The glow behind a question pop-up is stretched around the frame: its outer rim must be clear,
// or it shows as a pale box, and its middle full, or the frame floats on nothing.
TEST_F(ShippedContentTest, ThePopUpGlowIsFullInTheMiddleAndFadesToNothingAtItsRim) {
    const std::optional<Sprite> glow = Resources::LoadSprite("UI/frames", "popup_glow");
    // The lines below dereference the sprite and its texture, so this check has to be fatal.
    ASSERT_TRUE(glow && glow->texture && glow->HasBorder());
    const PixelRect cell = glow->rect;
    const auto pixels = glow->texture->Pixels();
    // Coordinates are relative to the sprite's cell and are shifted to its place in the texture.
    // Pixels take four bytes with alpha last: in a texture 100 wide with the cell at 10, 20, the
    // point 2, 1 is pixel 21 * 100 + 12 = 2112, and its alpha is byte 2112 * 4 + 3 = 8451.
    auto alphaAt = [&](int x, int y) {
        const std::size_t row = static_cast<std::size_t>(cell.y + y) * static_cast<std::size_t>(glow->texture->Width());
        return pixels[(row + static_cast<std::size_t>(cell.x + x)) * 4 + 3];
    };
    EXPECT_GT(alphaAt(cell.width / 2, cell.height / 2), 240);
    // One counter serves as x along the top and bottom rows and as y down the left and right
    // columns, so the walk relies on a cell as tall as it is wide.
    for (int along = 0; along < cell.width; ++along) {
        for (const auto& [x, y] : {std::pair{along, 0}, std::pair{along, cell.height - 1}, std::pair{0, along},
                                   std::pair{cell.width - 1, along}}) {
            // A fatal check ends the test at the first pixel that is too opaque, instead of
            // printing a failure for each one along the rim.
            ASSERT_LT(alphaAt(x, y), 3) << x << ", " << y;
        }
    }
}

// The hairs a wax strip shows once pulled off lie on the strip itself, for every girl.
TEST_F(ShippedContentTest, EachGirlsPulledHairsLieOnTheWaxStrip) {
    const std::optional<Sprite> strip = Resources::LoadSprite("Spa/pieces", "bandage_flat");
    ASSERT_TRUE(strip && strip->texture);
    const auto alphaIn = [](const Sprite& sprite, int x, int y) {
        const std::size_t row = static_cast<std::size_t>(sprite.rect.y + y) * static_cast<std::size_t>(sprite.texture->Width());
        return sprite.texture->Pixels()[(row + static_cast<std::size_t>(sprite.rect.x + x)) * 4 + 3];
    };
    for (int skin = 0; skin < 3; ++skin) {
        SCOPED_TRACE(skin);
        const std::optional<Sprite> hairs = Resources::LoadSprite("Spa/pieces", "bandage_hairs_" + std::to_string(skin));
        ASSERT_TRUE(hairs && hairs->texture);
        ASSERT_EQ(hairs->rect.width, strip->rect.width);
        ASSERT_EQ(hairs->rect.height, strip->rect.height);
        int shown = 0;
        for (int y = 0; y < hairs->rect.height; ++y) {
            for (int x = 0; x < hairs->rect.width; ++x) {
                if (alphaIn(*hairs, x, y) < 16) continue;
                ++shown;
                ASSERT_GT(alphaIn(*strip, x, y), 200) << "a hair off the strip at " << x << ", " << y;
            }
        }
        EXPECT_GT(shown, 200) << "hairs enough to see";
    }
}

// Her brows show through the clay mask: it is thinner there than on her cheeks.
TEST_F(ShippedContentTest, TheClayMaskIsThinnerOverTheBrowsThanOnTheCheeks) {
    const std::shared_ptr<Texture> mask = Resources::LoadTexture("Spa/clay_mask");
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->Width(), 512);
    // Face-canvas points (top-left origin): the middle of each brow, then each cheek.
    const auto alphaAt = [&](int x, int top) {
        const std::size_t row = static_cast<std::size_t>(511 - top) * 512;
        return mask->Pixels()[(row + static_cast<std::size_t>(x)) * 4 + 3];
    };
    for (const int browX : {182, 330}) EXPECT_LT(alphaAt(browX, 203), 130) << browX;
    for (const int cheekX : {170, 342}) EXPECT_GT(alphaAt(cheekX, 330), 200) << cheekX;
}

}  // namespace
}  // namespace pelmora

namespace pelmora {
namespace {

// A drawing that runs past its slot is cut at the sprite's edge: its outermost ring of pixels
// then holds paint. The girl's body, what she wears on her feet, her smile and the switches'
// pictures each stay clear of it.
TEST(ShippedSpritesTest, TheGirlsPartsHerSmileAndTheSwitchIconsStayInsideTheirSlots) {
    Resources::SetRoot(AssetsRoot);
    std::vector<std::string> problems;
    const auto check = [&](const Sprite& sprite, const std::string& label) {
        const PixelRect cell = sprite.rect;
        const auto pixels = sprite.texture->Pixels();
        const auto width = static_cast<std::size_t>(sprite.texture->Width());
        for (int along = 0; along < std::max(cell.width, cell.height); ++along) {
            for (const auto& [x, y] : {std::pair{along, 0}, std::pair{along, cell.height - 1}, std::pair{0, along},
                                       std::pair{cell.width - 1, along}}) {
                if (x >= cell.width || y >= cell.height) continue;
                const std::size_t at = (static_cast<std::size_t>(cell.y + y) * width + static_cast<std::size_t>(cell.x + x)) * 4 + 3;
                if (pixels[at] > 8) {
                    problems.push_back(label + " is cut at its edge (" + std::to_string(x) + ", " + std::to_string(y) + ")");
                    return;
                }
            }
        }
    };
    for (const char* sheet : {"Characters/Figure/legs", "Characters/Figure/bodies", "Items/Shoes/shoes", "Items/Socks/socks"}) {
        const std::vector<Sprite> sprites = Resources::LoadAllSprites(sheet);
        EXPECT_FALSE(sprites.empty()) << sheet;
        for (const Sprite& sprite : sprites) check(sprite, std::string(sheet) + ":" + sprite.name);
    }
    for (const char* single : {"Characters/Face/smile_0", "Characters/Face/smile_1", "Characters/Face/smile_2"}) {
        const std::optional<Sprite> sprite = Resources::LoadSprite(single);
        ASSERT_TRUE(sprite) << single;
        check(*sprite, single);
    }
    for (const char* icon : {"globe", "captions_on", "captions_off"}) {
        const std::optional<Sprite> sprite = Resources::LoadSprite("UI/icons", icon);
        ASSERT_TRUE(sprite) << icon;
        check(*sprite, std::string("UI/icons:") + icon);
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    Resources::SetRoot({});
}

// Her list's first button puts her own hair back; for the first girl that is the first style.
TEST(ShippedSpritesTest, TheFirstGirlsOwnHairIsTheCataloguesFirstStyle) {
    Resources::SetRoot(AssetsRoot);
    for (const auto& [own, style] : {std::pair{"Characters/Figure/hairFront", "Items/Hair/hairFront"},
                                     std::pair{"Characters/Figure/hairBack", "Items/Hair/hairBack"}}) {
        const std::vector<Sprite> girls = Resources::LoadAllSprites(own);
        const std::vector<Sprite> styles = Resources::LoadAllSprites(style);
        ASSERT_FALSE(girls.empty() || styles.empty()) << own;
        const PixelRect a = girls[0].rect;
        const PixelRect b = styles[0].rect;
        ASSERT_EQ(a.width, b.width) << own;
        ASSERT_EQ(a.height, b.height) << own;
        int differing = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    const auto at = [&](const Sprite& sprite, const PixelRect& cell) {
                        return sprite.texture->Pixels()[((static_cast<std::size_t>(cell.y + y) * static_cast<std::size_t>(sprite.texture->Width())) +
                                                         static_cast<std::size_t>(cell.x + x)) * 4 + static_cast<std::size_t>(channel)];
                    };
                    differing += at(girls[0], a) != at(styles[0], b);
                }
            }
        }
        EXPECT_EQ(differing, 0) << own << " and " << style;
    }
    Resources::SetRoot({});
}

}  // namespace
}  // namespace pelmora
