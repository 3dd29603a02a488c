// Whole scenes drawn headless against small references taken from frames known to be right:
// each reference is the scene's picture averaged over 40 x 40 pixel cells, so a sprite missing,
// moved, tinted or drawn out of order shows, and filtering at a sprite's edge does not.
// PELMORA_WRITE_FRAME_REFERENCES=1 writes the references anew from this build's frames: after a
// change of art that is meant, and only once the frames are seen to be right. The scenes held
// are those whose art moves least.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/png/Png.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr int cell = 40;
// Per channel, out of 255, for a cell's mean.
constexpr int tolerance = 6;

std::filesystem::path ReferenceFile(const std::string& scene) {
    return std::filesystem::path(PELMORA_SOURCE_DIR) / "tests" / "render" / "frames" / (scene + ".png");
}

Texture Cells(const Texture& picture) {
    const int width = picture.Width() / cell;
    const int height = picture.Height() / cell;
    Texture cells(width, height);
    const auto pixels = picture.Pixels();
    auto out = cells.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sums[3] = {0, 0, 0};
            for (int row = y * cell; row < (y + 1) * cell; ++row) {
                for (int column = x * cell; column < (x + 1) * cell; ++column) {
                    const std::size_t offset = (static_cast<std::size_t>(row) * picture.Width() + column) * 4;
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixels[offset + channel];
                }
            }
            const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
            for (int channel = 0; channel < 3; ++channel) {
                out[offset + channel] = static_cast<std::uint8_t>((sums[channel] + cell * cell / 2) / (cell * cell));
            }
            out[offset + 3] = 255;
        }
    }
    return cells;
}

std::optional<Texture> ReadReference(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return std::nullopt;
    return DecodePng(bytes);
}

struct SceneShot {
    const char* scene;
    int frames;
};

TEST(SceneFramesTest, ScenesLookAsTheirReferencesCellByCell) {
    const bool isWriting = std::getenv("PELMORA_WRITE_FRAME_REFERENCES") != nullptr;
    for (const SceneShot shot : {SceneShot{"HomeScreen", 90}, SceneShot{"SelectMenu", 90}, SceneShot{"Splash", 40},
                                 SceneShot{"Loading", 60}, SceneShot{"FacePaintSalon", 90}}) {
        SCOPED_TRACE(shot.scene);
        Harness harness;
        ASSERT_TRUE(harness.LoadScene(shot.scene));
        harness.StepFrames(shot.frames);
        const std::shared_ptr<Texture> picture = harness.Renderer().CaptureNow(harness.GetEngine());
        ASSERT_TRUE(picture);
        const Texture cells = Cells(*picture);
        // A frame after the first, which uploads the scene's textures.
        ASSERT_TRUE(harness.Renderer().DrawNow(harness.GetEngine()));
        const FrameDraws draws = harness.Renderer().Device()->LastFrameDraws();
        std::cout << shot.scene << ": " << draws.draws << " draws from " << draws.pages << " pages\n";
        const std::filesystem::path path = ReferenceFile(shot.scene);
        if (isWriting) {
            std::filesystem::create_directories(path.parent_path());
            ASSERT_TRUE(WritePngFile(cells, path.string(), {.channels = PngChannels::Rgb}).succeeded);
            continue;
        }
        const std::optional<Texture> reference = ReadReference(path);
        ASSERT_TRUE(reference) << path;
        ASSERT_EQ(reference->Width(), cells.Width());
        ASSERT_EQ(reference->Height(), cells.Height());
        int worst = 0;
        int differing = 0;
        for (std::size_t index = 0; index < cells.Pixels().size(); ++index) {
            const int difference = std::abs(cells.Pixels()[index] - reference->Pixels()[index]);
            worst = std::max(worst, difference);
            if (difference > tolerance) ++differing;
        }
        EXPECT_EQ(differing, 0) << differing << " cell channels differ, the worst by " << worst
                                << " (art changed on purpose? see the top of this file)";
    }
}

}  // namespace
}  // namespace pelmora
