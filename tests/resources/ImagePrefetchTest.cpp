/*
 * Checks that images loaded ahead by a prefetch and images asked for directly come from one cache.
 * The fixture writes twelve PNGs and points the resource root at them; the tests then load the
 * same paths after, during or behind a dropped prefetch, and compare decode counts or texture
 * pointers. Root and log setting are shared by the whole process, so TearDown resets both.
 */
#include "engine/resources/ImagePrefetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

class ImagePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStandardErrorEnabled(false);
        for (int index = 0; index < imageCount; ++index) {
            folder.WritePng("assets/Items/image_" + std::to_string(index) + ".png", 64, 48);
        }
        Resources::SetRoot(folder.Path() / "assets");
    }
    void TearDown() override {
        Resources::SetRoot({});
        Log::SetStandardErrorEnabled(true);
    }
    static std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (int index = 0; index < imageCount; ++index) paths.push_back("Items/image_" + std::to_string(index));
        return paths;
    }

    static constexpr int imageCount = 12;
    TemporaryFolder folder;
};

TEST_F(ImagePrefetchTest, LoadsAfterAPrefetchMeetTheCacheAndAReleaseKeepsWhatItHolds) {
    ImagePrefetch prefetch(Paths());
    prefetch.WaitUntilFinished();
    EXPECT_TRUE(prefetch.IsFinished());
    // The prefetch is still in scope and counts as a holder of its images. If it did not, this
    // call would empty the cache and the loads below would decode again.
    Resources::ReleaseUnused();

    const std::uint64_t decodedBefore = Resources::DecodesOnThisThread();
    for (const std::string& path : Paths()) {
        const std::shared_ptr<Texture> texture = Resources::LoadTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_EQ(texture->Width(), 64);
    }
    EXPECT_EQ(Resources::DecodesOnThisThread(), decodedBefore);
}

// An image decoded twice would hand each caller its own copy.
TEST_F(ImagePrefetchTest, LoadsRacingAPrefetchDecodeEachImageOnceAndShareIt) {
    std::vector<std::shared_ptr<Texture>> fromOtherThread;
    std::vector<std::shared_ptr<Texture>> fromThisThread;
    {
        ImagePrefetch prefetch(Paths());
        // Only this thread touches its vector until join, so no lock is needed.
        std::thread other([&fromOtherThread] {
            for (const std::string& path : Paths()) fromOtherThread.push_back(Resources::LoadTexture(path));
        });
        for (const std::string& path : Paths()) fromThisThread.push_back(Resources::LoadTexture(path));
        other.join();
    }
    // Shared pointers compare by address, so equal vectors mean that both threads got the same
    // object for each path.
    EXPECT_EQ(fromThisThread, fromOtherThread);
    for (const std::string& path : Paths()) {
        // One match per path: a second decoded copy would give 0, and one texture shared by two
        // paths would give 2.
        const auto same = [&path](const std::shared_ptr<Texture>& texture) { return texture == Resources::LoadTexture(path); };
        EXPECT_EQ(std::ranges::count_if(fromThisThread, same), 1) << path;
    }
}

TEST_F(ImagePrefetchTest, AMissingImageIsSkippedAndAnAbandonedPrefetchEndsAtOnce) {
    LogCapture capture;
    std::vector<std::string> paths = Paths();
    // The second insert counts from the already longer list, giving image_0 to image_2, missing,
    // image_3, ../outside, image_4 and so on. Valid images therefore follow both bad paths.
    paths.insert(paths.begin() + 3, "Items/missing");
    paths.insert(paths.begin() + 5, "../outside");
    ImagePrefetch finished(paths);
    finished.WaitUntilFinished();
    // Left to the load that needs it to report.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_NE(Resources::LoadTexture("Items/image_11"), nullptr);

    // Dropped at once, even while it decodes; the cache stays whole behind it.
    Resources::ClearCache();
    { ImagePrefetch abandoned(Paths()); }
    // How far the prefetch got depends on timing, so a load here may find its image cached or
    // decode it itself. Both must give a texture.
    for (const std::string& path : Paths()) EXPECT_NE(Resources::LoadTexture(path), nullptr) << path;
}

}  // namespace
}  // namespace pelmora
