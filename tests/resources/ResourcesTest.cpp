/*
 * Drives the resource loader over small trees of real files. Callers name a resource without its
 * extension; the loader checks the path, tries the extensions of that kind in order, then reads or
 * decodes the file. Textures are cached, and sprites point into the cached texture of their sheet.
 * A failed load returns null, nullopt or an empty list and logs an error, which the tests read
 * through LogCapture. The root and the cache belong to the whole process, so the fixture sets and
 * clears the root around each test.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/png/Png.h"
#include "engine/resources/ResourcePath.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

using namespace std::string_literals;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        std::filesystem::create_directories(assets());
        Resources::SetRoot(assets());
    }
    void TearDown() override {
        // With an empty root a load fails instead of looking in the folder of a finished test.
        Resources::SetRoot({});
        Log::SetStandardErrorEnabled(true);
    }
    std::filesystem::path assets() const { return folder.Path() / "assets"; }
    // The bytes travel with their length, since some tests write text with a NUL inside or raw PNG
    // data.
    void WriteAsset(std::string_view relative, std::string_view bytes) const {
        folder.Write("assets/"s + std::string(relative), bytes);
    }

    TemporaryFolder folder;
};

// A path that must be refused, with a fragment of the reason expected in the log line.
struct HostilePath {
    std::string path;
    std::string reason;
};

TEST_F(ResourcesTest, HostilePathsAreRefusedWithOneLineAndLoadNothing) {
    // The target exists, so a path that slipped through would return its text and fail the test,
    // not merely end as "not found".
    folder.Write("outside/secret.txt", "not for the game");
    WriteAsset("Items/hat.txt", "hat");
    // A relative link target counts from the link's own folder, so this leads to the sibling of
    // assets. The names of both links look harmless; only resolving them shows where they go.
    std::filesystem::create_directory_symlink("../outside", assets() / "Link");
    std::filesystem::create_symlink("../outside/secret.txt", assets() / "linked.txt");

    // The NUL case needs the s suffix: without it the string would end at "Items/hat", which
    // exists and would load. The 300-letter component is over 255 in a path of only 306. The last
    // length case has 600 + 1 + 600 = 1201 characters, and as its components are also over 255, it
    // pins that the total length is what gets reported.
    const std::vector<HostilePath> cases = {
        {"../outside/secret", "'..' component"},
        {"Items/../../outside/secret", "'..' component"},
        {(folder.Path() / "outside/secret").string(), "absolute path"},
        {"/etc/passwd", "absolute path"},
        {"Items/hat\0/../../outside/secret"s, "NUL byte"},
        {"Items\\..\\..\\outside\\secret", "backslash"},
        {"Items/" + std::string(300, 'a'), "component longer than 255"},
        {std::string(600, 'a') + "/" + std::string(600, 'b'), "longer than 1024"},
        {"Items//hat", "empty path component"},
        {"Items/hat/", "empty path component"},
        {"", "empty path"},
        {"Items/./hat", "'.' component"},
        {"Link/secret", "resolves outside"},
        {"linked", "resolves outside"},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.path);
        // A new capture for each path, so the single line counted below belongs to this path
        // alone.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(hostile.path), std::nullopt);
        // Must stop the test on failure, because the checks after it index the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("resource path escapes assets/: ")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(hostile.reason)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("(refused")) << log.Lines()[0].text;
    }
}

TEST_F(ResourcesTest, PathsThatStayInsideResolveThroughSymlinks) {
    WriteAsset("Items/Hats/hats.txt", "hats");
    // Resolves from inside assets to assets/Items/Hats, so a symlink as such is no ground for
    // refusal.
    std::filesystem::create_directory_symlink("Items/Hats", assets() / "HatsLink");
    EXPECT_EQ(Resources::LoadText("Items/Hats/hats"), "hats");
    EXPECT_EQ(Resources::LoadText("HatsLink/hats"), "hats");
    // A sibling folder that merely shares the root's name as a prefix is outside.
    EXPECT_FALSE(ResourcePath::IsUnder("/game/assets", "/game/assets-old/x.png"));
    EXPECT_TRUE(ResourcePath::IsUnder("/game/assets", "/game/assets/x.png"));
}

TEST_F(ResourcesTest, PngLoadsAsRgbaWithTheBottomRowFirst) {
    folder.WritePng("assets/Backgrounds/bg3.png", 3, 2);
    const auto texture = Resources::LoadTexture("Backgrounds/bg3");
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->name, "Backgrounds/bg3");
    // Four bytes a pixel and three pixels a row make 12 bytes a row. The pixel at x = 2 in storage
    // row 0 starts at byte 8, and storage row 1 starts at byte 12.
    const auto pixels = texture->Pixels();
    // Storage row 0 is the file's last row (y = 1), storage row 1 its first (y = 0).
    const std::vector<std::uint8_t> bottomRight(pixels.begin() + 8, pixels.begin() + 12);
    const std::vector<std::uint8_t> topLeft(pixels.begin() + 12, pixels.begin() + 16);
    // In both pixels the red byte equals x and the green byte equals y in the file, so a flipped
    // or mirrored image would show other numbers.
    EXPECT_EQ(bottomRight, (std::vector<std::uint8_t>{2, 1, 7, 255}));
    EXPECT_EQ(topLeft, (std::vector<std::uint8_t>{0, 0, 7, 255}));
}

TEST_F(ResourcesTest, PngWithoutAlphaLoadsOpaqueWithTheBottomRowFirst) {
    // Bottom row red, top row blue, stored without an alpha channel.
    const Texture source(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    // The file holds three bytes a pixel, so the alpha of 255 expected below has to be filled in
    // by the loader.
    const std::vector<std::uint8_t> png = EncodePng(source, {.channels = PngChannels::Rgb});
    // The size is given explicitly because PNG data contains zero bytes.
    WriteAsset("Backgrounds/opaque.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    const auto texture = Resources::LoadTexture("Backgrounds/opaque");
    ASSERT_NE(texture, nullptr);
    const auto pixels = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

TEST_F(ResourcesTest, ReleasingUnusedImagesKeepsEveryImageSomeoneHolds) {
    folder.WritePng("assets/Items/Hats/hats.png", 4, 4);
    WriteAsset("Items/Hats/hats.json", R"({"sprites":[{"name":"a","x":0,"y":0,"w":2,"h":2},{"name":"b","x":2,"y":0,"w":2,"h":2}]})");
    folder.WritePng("assets/Backgrounds/held.png", 2, 2);
    folder.WritePng("assets/Backgrounds/dropped.png", 2, 2);
    folder.WritePng("assets/Items/Hats/unheld.png", 2, 2);

    // Keeps the sheet's texture alive through the sprite alone; nobody here holds that texture
    // directly.
    const std::optional<Sprite> heldSprite = Resources::LoadSprite("Items/Hats/hats", "b");
    ASSERT_TRUE(heldSprite.has_value());
    const auto heldTexture = Resources::LoadTexture("Backgrounds/held");
    // The returned shared pointer dies with this statement, so afterwards only the cache owns the
    // image. The sheet below is left in the same state once its temporary list of sprites is gone.
    std::weak_ptr<Texture> dropped = Resources::LoadTexture("Backgrounds/dropped");
    std::weak_ptr<Texture> unheldSheet = Resources::LoadAllSprites("Items/Hats/unheld").front().texture;
    ASSERT_FALSE(dropped.expired());

    Resources::ReleaseUnused();
    Resources::FinishReleasing();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(unheldSheet.expired());
    // What is still held is still the cached image, not a second decoded copy.
    EXPECT_EQ(Resources::LoadSprite("Items/Hats/hats", "a")->texture, heldSprite->texture);
    EXPECT_EQ(Resources::LoadTexture("Backgrounds/held"), heldTexture);
    // Release drops the decoded image, not the resource: the next load decodes the file again.
    EXPECT_NE(Resources::LoadTexture("Backgrounds/dropped"), nullptr);
}

TEST_F(ResourcesTest, SvgIsTriedWhenThereIsNoPng) {
    WriteAsset("Backgrounds/plain.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#ff0000"/></svg>)");
    const auto texture = Resources::LoadTexture("Backgrounds/plain");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    // The first pixel's red and green bytes. The picture has one colour, so row order plays no
    // part.
    EXPECT_EQ(texture->Pixels()[0], 255);
    EXPECT_EQ(texture->Pixels()[1], 0);
}

TEST_F(ResourcesTest, SheetSpritesComeInTheSheetsOrderWithRectsFromTheBottom) {
    folder.WritePng("assets/Items/Hats/hats.png", 10, 8);
    WriteAsset("Items/Hats/hats.json", R"({"sprites":[
        {"name":"c","x":6,"y":0,"w":4,"h":3},
        {"name":"a","x":0,"y":0,"w":2,"h":8,"pivot":[0.25,1],"border":[1,2,0,3]},
        {"x":2,"y":5,"w":3,"h":3}]})");

    const auto sprites = Resources::LoadAllSprites("Items/Hats/hats");
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].name, "c");
    // Sheets measure y from the top and rects from the bottom: image height - y - h, here 8 - 0 -
    // 3 = 5. The third sprite gives 8 - 5 - 3 = 0.
    EXPECT_EQ(sprites[0].rect, (PixelRect{6, 5, 4, 3}));
    EXPECT_EQ(sprites[1].name, "a");
    EXPECT_EQ(sprites[1].rect, (PixelRect{0, 0, 2, 8}));
    // The pivot is taken as written, x then y, without the flip that the rect gets.
    EXPECT_FLOAT_EQ(sprites[1].pivotX, 0.25f);
    EXPECT_FLOAT_EQ(sprites[1].pivotY, 1.0f);
    // The sheet lists a border as left, bottom, right, top.
    EXPECT_EQ((std::vector<int>{sprites[1].borderLeft, sprites[1].borderBottom, sprites[1].borderRight,
                                sprites[1].borderTop}),
              (std::vector<int>{1, 2, 0, 3}));
    // A sprite without a name gets the image's base name and its own index in the list, counted
    // from 0.
    EXPECT_EQ(sprites[2].name, "hats_2");
    EXPECT_EQ(sprites[2].rect, (PixelRect{2, 0, 3, 3}));
    EXPECT_FLOAT_EQ(sprites[2].pivotX, 0.5f);
    EXPECT_FALSE(sprites[2].HasBorder());

    const auto texture = Resources::LoadTexture("Items/Hats/hats");
    for (const auto& sprite : sprites) EXPECT_EQ(sprite.texture, texture);
    // Without a sprite name the first one in the sheet's order is returned, which is "c" and not
    // the alphabetically first "a".
    const auto first = Resources::LoadSprite("Items/Hats/hats");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, "c");
}

TEST_F(ResourcesTest, ImageWithoutMetadataIsOneWholeSprite) {
    folder.WritePng("assets/Backgrounds/bg1.png", 5, 4);
    const auto sprites = Resources::LoadAllSprites("Backgrounds/bg1");
    ASSERT_EQ(sprites.size(), 1u);
    // With no JSON beside it, the image becomes a single sprite covering all of it, named after
    // the last part of the path.
    EXPECT_EQ(sprites[0].rect, (PixelRect{0, 0, 5, 4}));
    EXPECT_EQ(sprites[0].name, "bg1");
}

// The text of a sheet's JSON file, with a fragment of the problem expected in the log.
struct BadSheet {
    std::string metadata;
    std::string problem;
};

TEST_F(ResourcesTest, BadSheetsAreRefusedWholeWithTheFileAndTheProblemNamed) {
    folder.WritePng("assets/Items/Hats/hats.png", 10, 8);
    const std::string good = R"({"x":0,"y":0,"w":2,"h":2})";
    // The image is 10x8, so x 8 + w 4 = 12 and y 6 + h 3 = 9 both run over the edge. With x at
    // 2147483647, adding the width would overflow a 32-bit int, and the bounds check has to refuse
    // it all the same. The border case has left 3 + right 2 = 5 in a sprite 4 wide. The last case
    // puts a valid sprite first: one bad entry refuses the whole sheet, and the index in the
    // message names the bad one.
    const std::vector<BadSheet> cases = {
        {R"({"sprites":[)", "malformed JSON"},
        {R"([1,2])", "top level is not an object"},
        {R"({"frames":[]})", "no \"sprites\" list"},
        {R"({"sprites":[]})", "list is empty"},
        {R"({"sprites":[{"x":8,"y":0,"w":4,"h":3}]})", "sprite 0 lies outside the 10x8 image"},
        {R"({"sprites":[{"x":0,"y":6,"w":4,"h":3}]})", "lies outside"},
        {R"({"sprites":[{"x":-1,"y":0,"w":4,"h":3}]})", "lies outside"},
        {R"({"sprites":[{"x":2147483647,"y":0,"w":4,"h":3}]})", "lies outside"},
        {R"({"sprites":[{"x":0,"y":0,"w":-4,"h":3}]})", "size that is not positive"},
        {R"({"sprites":[{"x":1.5,"y":0,"w":4,"h":3}]})", "\"x\" is not a whole number"},
        {R"({"sprites":[{"x":0,"y":0,"w":4}]})", "has no \"h\""},
        {R"({"sprites":[{"x":0,"y":0,"w":4,"h":3,"pivot":[0.5]}]})", "pivot"},
        {R"({"sprites":[{"x":0,"y":0,"w":4,"h":3,"border":[3,0,2,0]}]})", "border\" wider"},
        {R"({"sprites":[)" + good + R"(,{"x":0,"y":0,"w":40,"h":3}]})", "sprite 1 lies outside"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.metadata);
        WriteAsset("Items/Hats/hats.json", bad.metadata);
        // Every round rewrites the same file, so nothing cached in an earlier round may answer for
        // it.
        Resources::ClearCache();
        LogCapture log;
        EXPECT_TRUE(Resources::LoadAllSprites("Items/Hats/hats").empty());
        EXPECT_EQ(Resources::LoadSprite("Items/Hats/hats"), std::nullopt);
        // One error from each of the two calls: a refused sheet is reported again on the next
        // attempt.
        ASSERT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "sprite sheet Items/Hats/hats.json refused: ")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(bad.problem)) << log.Lines()[0].text;
    }
}

TEST_F(ResourcesTest, FailedLoadsSayWhatAndWhy) {
    WriteAsset("Items/broken.png", "not a png at all");
    WriteAsset("Items/hat.txt", "hat");
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("Items/broken"), nullptr);
    EXPECT_TRUE(Resources::LoadAllSprites("Items/Hats/none").empty());
    // The text file exists, so the load below can fail only for want of a root.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::LoadText("Items/hat"), std::nullopt);
    // One error for each of the three failed loads. The lambda joins the captured lines and runs
    // only when the count is wrong.
    ASSERT_EQ(log.Count(LogLevel::Error), 3) << [&] { std::string all; for (const auto& line : log.Lines()) all += line.text + "\n"; return all; }();
    EXPECT_TRUE(log.Contains("cannot decode image Items/broken: not a PNG file"));
    EXPECT_TRUE(log.Contains("resource not found: Items/Hats/none (tried .png, .svg)"));
    EXPECT_TRUE(log.Contains("no assets root set: cannot load Items/hat"));
}

TEST_F(ResourcesTest, TextComesBackByteForByteAndTxtWinsOverJson) {
    const std::string bytes = "Hats#hat#0\r\nShoes\n\0tail\n"s;
    WriteAsset("Data/items.txt", bytes);
    // Shares its name with the text file, so getting the text back shows that .txt is tried first.
    // "locks" has only a .json and falls through to it.
    WriteAsset("Data/items.json", "{}");
    WriteAsset("Data/locks.json", "[1]");
    EXPECT_EQ(Resources::LoadText("Data/items"), bytes);
    EXPECT_EQ(Resources::Load<std::string>("Data/locks"), "[1]");

    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Data/none"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "resource not found: Data/none (tried .txt, .json)"));
}

TEST_F(ResourcesTest, AudioResolvesToItsFilePreferringOgg) {
    WriteAsset("Sounds/idle.ogg", "o");
    WriteAsset("Sounds/idle.wav", "w");
    WriteAsset("Sounds/button.wav", "w");
    // Both formats exist and the .ogg is chosen; "button" has only a .wav. The expected path is
    // made canonical because the resolved one has its symlinks followed, and the temporary folder
    // may itself lie behind one.
    EXPECT_EQ(Resources::ResolveFile("Sounds/idle", ResourceKind::Audio),
              std::filesystem::canonical(assets() / "Sounds/idle.ogg"));
    EXPECT_EQ(Resources::ResolveFile("Sounds/button", ResourceKind::Audio),
              std::filesystem::canonical(assets() / "Sounds/button.wav"));
}

TEST_F(ResourcesTest, CacheHandsBackTheSameTextureUntilCleared) {
    folder.WritePng("assets/Items/Hats/hats.png", 4, 4);
    const auto first = Resources::LoadTexture("Items/Hats/hats");
    ASSERT_NE(first, nullptr);
    // The typed call and the sprite's texture must both give the very object LoadTexture returned.
    EXPECT_EQ(Resources::Load<Texture>("Items/Hats/hats"), first);
    EXPECT_EQ(Resources::LoadAllSprites("Items/Hats/hats")[0].texture, first);

    Resources::ClearCache();
    const auto reloaded = Resources::LoadTexture("Items/Hats/hats");
    ASSERT_NE(reloaded, nullptr);
    // The old texture is still held here, so the new one cannot reuse its address and the
    // comparison of pointers means something. The ids differ as well, so an id stands for one
    // decoded texture and not for its path.
    EXPECT_NE(reloaded, first);
    EXPECT_NE(reloaded->Id(), first->Id());
}

}  // namespace
}  // namespace pelmora
