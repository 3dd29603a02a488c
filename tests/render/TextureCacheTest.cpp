#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace pelmora {
namespace {

bool Overlap(const PagePacker::Area& a, const PagePacker::Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PagePackerTest, ShapesLandInsideThePageApartAndFreedRoomIsUsedAgain) {
    PagePacker packer(256, 256);
    std::vector<PagePacker::Area> placed;
    // Wide, tall and square shapes, as sheets and single pictures come.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{
             {250, 40}, {40, 200}, {100, 100}, {100, 100}, {60, 30}, {30, 60}, {12, 12}, {90, 50}}) {
        const PagePacker::Area area = packer.Allocate(width, height);
        ASSERT_EQ(area.width, width);
        ASSERT_EQ(area.height, height);
        EXPECT_GE(area.x, 0);
        EXPECT_GE(area.y, 0);
        EXPECT_LE(area.x + area.width, 256);
        EXPECT_LE(area.y + area.height, 256);
        for (const PagePacker::Area& other : placed) EXPECT_FALSE(Overlap(area, other));
        placed.push_back(area);
    }
    EXPECT_EQ(packer.Allocate(257, 1).width, 0);
    EXPECT_EQ(packer.Allocate(200, 200).width, 0);
    for (const PagePacker::Area& area : placed) packer.Free(area);
    // Everything back: the whole page is one free rectangle again.
    EXPECT_EQ(packer.LargestFree(), 256 * 256);
    EXPECT_EQ(packer.Allocate(256, 256).width, 256);
}

std::shared_ptr<Texture> Filled(int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t offset = 0; offset < pixels.size(); offset += 4) pixels[offset] = red;
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

class TexturePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        device = RenderDevice::CreateHeadless(100, 100);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    FrameDraws Frame(const std::function<void()>& draws) {
        device->BeginFrame({0, 0, 0, 1});
        draws();
        device->EndFrame();
        return device->LastFrameDraws();
    }

    std::unique_ptr<RenderDevice> device;
};

TEST_F(TexturePagesTest, QuadsFromOnePageAreOneDrawUntilAClipOrAnotherPageBreaksTheRun) {
    const int pageSize = device->Textures().PageSize();
    auto first = Filled(8, 8, 10);
    auto second = Filled(8, 8, 20);
    auto third = Filled(8, 8, 30);
    // Too large to share a page: one of its own.
    auto large = Filled(pageSize, 4, 40);
    Sprite sprite;
    sprite.texture = second;
    sprite.rect = {0, 0, 8, 8};
    struct Case {
        const char* name;
        std::function<void()> draws;
        int expectedDraws;
        int expectedPages;
    };
    const std::vector<Case> cases{
        {"copies, a turned sprite, a quad and fills of one page",
         [&] {
             device->DrawTexture(first, {0, 0, 10, 10});
             device->FillRect({0, 0, 50, 50}, {1, 0, 0, 0.5f});
             device->DrawSprite(sprite, {.centerX = 20, .centerY = 20, .width = 8, .height = 8, .rotationDegrees = 30});
             device->DrawSpriteQuad(sprite, {.corners = {{{30, 10}, {40, 12}, {40, 0}, {30, 0}}}});
             device->DrawNineSlice(sprite, {50, 50, 30, 30});
             device->DrawTexture(third, {60, 0, 10, 10});
         },
         1, 1},
        {"a clip between two copies",
         [&] {
             device->DrawTexture(first, {0, 0, 10, 10});
             device->PushClip({0, 0, 50, 50});
             device->DrawTexture(second, {0, 0, 10, 10});
             device->PopClip();
             device->DrawTexture(third, {0, 0, 10, 10});
         },
         3, 1},
        {"another page in between keeps the order: three runs",
         [&] {
             device->DrawTexture(first, {0, 0, 10, 10});
             device->DrawTexture(large, {0, 0, 100, 4});
             device->DrawTexture(third, {0, 0, 10, 10});
         },
         3, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Frame(test.draws);  // uploads
        const FrameDraws steady = Frame(test.draws);
        EXPECT_EQ(steady.draws, test.expectedDraws);
        EXPECT_EQ(steady.pages, test.expectedPages);
        EXPECT_EQ(steady.bytesUploaded, 0u);
    }
}

TEST_F(TexturePagesTest, APageGrowsForWhatFindsNoRoomUntilItIsAsLargeAsPagesGo) {
    // Each too wide to sit beside another in a first page: the page doubles wide, then tall.
    std::vector<std::shared_ptr<Texture>> sheets;
    for (std::uint8_t shade = 1; shade <= 4; ++shade) sheets.push_back(Filled(1500, 1500, shade));
    const auto drawAll = [&] {
        for (const auto& sheet : sheets) device->DrawTexture(sheet, {0, 0, 100, 100});
    };
    Frame(drawAll);
    FrameDraws steady = Frame(drawAll);
    EXPECT_EQ(steady.draws, 1);
    EXPECT_EQ(steady.pages, 1);
    // A fifth finds the page at its largest and full: a second page, a second run.
    sheets.push_back(Filled(1500, 1500, 5));
    Frame(drawAll);
    steady = Frame(drawAll);
    EXPECT_EQ(steady.draws, 2);
    EXPECT_EQ(steady.pages, 2);
    EXPECT_EQ(device->Textures().PageCount(), 2u);
    // The last sheet drawn shows: placement and pixels agree after the growth.
    EXPECT_EQ(device->CaptureScreen().Pixels()[(50 * 100 + 50) * 4], 5);
}

TEST_F(TexturePagesTest, TexturesQueuedAheadGoUpWithinTheFrameBudgetAndAreFinishedWhenDrawn) {
    // 1024 x 1024 is four megabytes: three of them take three frames, a megabyte is left over.
    std::vector<std::shared_ptr<Texture>> queued{Filled(1024, 1024, 1), Filled(1024, 1024, 2), Filled(1024, 1024, 3)};
    for (const auto& texture : queued) device->Textures().UploadAhead(texture);
    const FrameDraws firstFrame = Frame([] {});
    EXPECT_GT(firstFrame.bytesUploaded, 3u * 1024 * 1024);
    EXPECT_LE(firstFrame.bytesUploaded, TextureCache::uploadBudgetBytes + 4 * 1024 * 4);
    EXPECT_TRUE(device->Textures().HasQueuedUploads());
    // The last one drawn before its turn is finished in its frame, and shows.
    const FrameDraws drawn = Frame([&] { device->DrawTexture(queued[2], {0, 0, 100, 100}); });
    EXPECT_GE(drawn.bytesUploaded, 4u * 1024 * 1024);
    const Texture picture = device->CaptureScreen();
    EXPECT_EQ(picture.Pixels()[(50 * 100 + 50) * 4], 3);
    Frame([] {});
    EXPECT_FALSE(device->Textures().HasQueuedUploads());
    EXPECT_EQ(Frame([&] { device->DrawTexture(queued[0], {0, 0, 100, 100}); }).bytesUploaded, 0u);
}

TEST_F(TexturePagesTest, ADirtyAreaOfAPagedTextureIsAllThatGoesUpAgain) {
    auto canvas = Filled(64, 64, 0);
    Frame([&] { device->DrawTexture(canvas, {0, 0, 64, 64}); });
    canvas->MutablePixels()[0] = 200;
    canvas->MarkDirty({0, 0, 4, 4});
    const FrameDraws redrawn = Frame([&] { device->DrawTexture(canvas, {0, 0, 64, 64}); });
    EXPECT_GT(redrawn.bytesUploaded, 0u);
    EXPECT_LE(redrawn.bytesUploaded, 6u * 6 * 4);
    // Stored row 0 is the bottom: the changed pixel shows at the bottom-left.
    EXPECT_EQ(device->CaptureScreen().Pixels()[(36 * 100 + 0) * 4], 200);
}

TEST(PictureFromTargetTest, GpuWordsTopDownBecomeRgbaRowsBottomUp) {
    // Two rows: top opaque red then half-transparent blue, as ARGB words.
    const std::vector<std::uint32_t> words{0xffff0000u, 0xffff0000u, 0x800000ffu, 0x800000ffu};
    const Texture picture = RenderDevice::PictureFromTarget(words, {2, 2});
    const auto pixels = picture.Pixels();
    EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2], pixels[3]}), (std::vector<int>{0, 0, 255, 128}));
    EXPECT_EQ((std::vector<int>{pixels[8], pixels[9], pixels[10], pixels[11]}), (std::vector<int>{255, 0, 0, 255}));
}

}  // namespace
}  // namespace pelmora
