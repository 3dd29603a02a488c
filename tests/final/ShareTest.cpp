#include "rules/Share.h"

#include <gtest/gtest.h>

#include "platform/host/HostError.h"
#include "platform/host/ScriptedHostBridge.h"
#include "rules/DeviceServices.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

class ShareTest : public ::testing::Test {
protected:
    ScriptedHostBridge& InstallHost(ScriptedHostScript script) {
        auto bridge = std::make_unique<ScriptedHostBridge>(std::move(script));
        // The reference is taken before the pointer is moved away. Moving a unique_ptr does not
        // move the object, so it stays valid for as long as the engine keeps the bridge.
        ScriptedHostBridge& installed = *bridge;
        harness.GetEngine().AddSystem<DeviceServices>(DeviceServicesSetup{.host = std::move(bridge)});
        return installed;
    }

    Harness harness;
};

TEST_F(ShareTest, WithoutAHostThereIsNoGalleryAndNothingToAsk) {
    EXPECT_EQ(Share::ReturnGalleryFolder(), "");
    // The services are now present but were given no bridge, and the answers must be the same as
    // with no services at all. Having no host is a normal state, so no host failure is logged.
    harness.GetEngine().AddSystem<DeviceServices>();
    EXPECT_EQ(Share::ReturnGalleryFolder(), "");
    Share::RefreshGalleryFolder("/somewhere/picture.png");
    Share::ShareScreenshot("/somewhere/picture.png");
    EXPECT_FALSE(harness.Log().Contains(DeviceServices::hostFailureLine));
}

TEST_F(ShareTest, GalleryFolderComesFromAUtilityObjectBoundToTheActivity) {
    ScriptedHostBridge& host = InstallHost({.galleryFolder = "/sdcard/Pictures/"});

    EXPECT_EQ(Share::ReturnGalleryFolder(), "/sdcard/Pictures/");
    // The whole call list is compared, so order counts: the utility object must have its context
    // set before it is asked for the folder, and an additional call would fail the test too.
    const std::vector<HostCall> expected{{"currentActivity", {}},
                                         {"CreateInstance", {"com.vornique.androidutils.Utils"}},
                                         {"setContext", {}},
                                         {"returnGalleryFolder", {}}};
    EXPECT_EQ(host.Calls(), expected);
}

TEST_F(ShareTest, GalleryRefreshRunsOnTheHostInterfaceThreadWithoutWaiting) {
    ScriptedHostBridge& host = InstallHost({});

    Share::RefreshGalleryFolder("/sdcard/Pictures/Pelmora/a.png");
    EXPECT_EQ(host.CallsNamed("runOnUiThread").size(), 1u);
    EXPECT_TRUE(host.CallsNamed("RefreshGallery").empty());

    EXPECT_EQ(host.RunUiThreadWork(), 1);
    EXPECT_EQ(host.CallsNamed("RefreshGallery"), (std::vector<HostCall>{{"RefreshGallery", {"/sdcard/Pictures/Pelmora/a.png"}}}));
}

TEST(ShareFailureTest, AFailedHostCallOnTheWayToTheGalleryIsLoggedAndThrownOn) {
    // Breaks each of the four steps of the lookup in turn. Every pass builds its own harness, so
    // an error line logged by one pass cannot satisfy the check of the next.
    for (const char* failingCall : {"currentActivity", "CreateInstance", "setContext", "returnGalleryFolder"}) {
        SCOPED_TRACE(failingCall);
        Harness harness;
        auto bridge = std::make_unique<ScriptedHostBridge>(ScriptedHostScript{.galleryFolder = "/g/", .failingCall = failingCall});
        harness.GetEngine().AddSystem<DeviceServices>(DeviceServicesSetup{.host = std::move(bridge)});
        EXPECT_THROW(Share::ReturnGalleryFolder(), HostError);
        EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, DeviceServices::hostFailureLine));
    }
}

TEST_F(ShareTest, AFailedGalleryRefreshIsOnlyLogged) {
    ScriptedHostBridge& host = InstallHost({.failingCall = "RefreshGallery"});
    Share::RefreshGalleryFolder("/g/a.png");
    // The failure happens while the queue runs, long after RefreshGalleryFolder returned, so there
    // is no caller left to catch it and the log is its only trace.
    EXPECT_NO_THROW(host.RunUiThreadWork());
    EXPECT_EQ(host.CallsNamed("RefreshGallery").size(), 1u);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, DeviceServices::hostFailureLine));
}

TEST_F(ShareTest, ShareSheetAsksForAPngFromTheFile) {
    ScriptedHostBridge& host = InstallHost({});
    Share::ShareScreenshot("/data/Pelmora/a.png");
    const std::vector<HostCall> started = host.CallsNamed("startActivity");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].arguments, (std::vector<std::string>{"android.intent.action.SEND", "file:///data/Pelmora/a.png",
                                                              "Check out my new design!", "TOVALINE", "image/png",
                                                              "SHARE IMAGE USING:"}));
}

}  // namespace
}  // namespace pelmora
