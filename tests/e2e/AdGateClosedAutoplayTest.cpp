// The whole game played by the autoplay on a day the ad gate is closed: no video can unlock the
// locked hat, so the autoplay takes another as a child would, and still saves the picture.

#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/GameScript.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "platform/host/DesktopHostBridge.h"
#include "rules/AdvertisingSystem.h"
#include "rules/DeviceServices.h"
#include "rules/GlobalVariables.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

TEST(AdGateClosedAutoplay, TakesAnotherHatAndStillSavesThePicture) {
    Harness harness;
    Engine& engine = harness.GetEngine();
    const std::filesystem::path home = Harness::MakeDataFolder();
    engine.AddSystem<DeviceServices>(
        DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>(DesktopHostSettings{.home = home.string()})});
    AdvertisingSetup ads = AdvertisingSetup::Overlay(engine, true);
    ads.clock = std::make_unique<SteppingDeviceClock>(LocalDateTime{.year = 2021, .month = 6, .day = 15, .hour = 10});
    engine.AddSystem<AdvertisingSystem>(std::move(ads));
    std::ostringstream report;
    auto& driver = engine.AddSystem<AutoplayDriver>(GameScript::WholeGame(), report);
    ASSERT_TRUE(harness.LoadScene("PreloadScene"));

    ASSERT_TRUE(harness.RunUntil([&] { return driver.IsFinished() || driver.HasFailed(); }, 240.0));
    EXPECT_TRUE(driver.IsFinished()) << report.str();
    EXPECT_EQ(engine.CaughtFailures(), 0) << report.str();
    EXPECT_EQ(driver.Pictures().size(), 1u);
    ASSERT_NE(GlobalVariables::Instance, nullptr);
    EXPECT_TRUE(GlobalVariables::Instance->listOfItemsUnlockedByVideo.empty());
    EXPECT_EQ(GlobalVariables::Instance->hat, "Hats#hats#1") << "the free hat, not the locked one";
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

}  // namespace
}  // namespace pelmora
