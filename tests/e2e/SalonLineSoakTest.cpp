// A short soak: the whole game, then the salon line again and again through the same autoplay,
// with the objects that outlive scene loads staying the very same ones.

#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/GameScript.h"
#include "platform/host/DesktopHostBridge.h"
#include "rules/AdManager.h"
#include "rules/DeviceServices.h"
#include "rules/GlobalVariables.h"
#include "rules/SoundManager.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr int loops = 3;

TEST(SalonLineSoak, LoopsOfTheLineKeepOnePersistentSetAndCatchNoFailure) {
    Harness harness;
    Engine& engine = harness.GetEngine();
    // The gallery copy goes to a home of the test's own, apart from the data folder.
    const std::filesystem::path home = Harness::MakeDataFolder();
    engine.AddSystem<DeviceServices>(
        DeviceServicesSetup{.host = std::make_unique<DesktopHostBridge>(DesktopHostSettings{.home = home.string()})});
    std::vector<AutoplayStep> steps = GameScript::WholeGame();
    for (int loop = 0; loop < loops; ++loop) GameScript::AddSalonLoop(steps);
    std::ostringstream report;
    auto& driver = engine.AddSystem<AutoplayDriver>(std::move(steps), report);
    ASSERT_TRUE(harness.LoadScene("PreloadScene"));
    ASSERT_TRUE(harness.RunUntil([&] { return engine.ActiveSceneName() == "HomeScreen"; }, 10.0));
    const GlobalVariables* state = GlobalVariables::Instance;
    const SoundManager* sound = SoundManager::Instance();
    const AdManager* ads = AdManager::Instance();
    ASSERT_TRUE(state && sound && ads);

    ASSERT_TRUE(harness.RunUntil([&] { return driver.IsFinished() || driver.HasFailed(); }, 120.0 * (loops + 1)));
    EXPECT_TRUE(driver.IsFinished()) << report.str();
    EXPECT_EQ(engine.CaughtFailures(), 0) << report.str();
    EXPECT_EQ(driver.Pictures().size(), 1u) << "the loops answer the save dialog with no";
    EXPECT_EQ(GlobalVariables::Instance, state);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(AdManager::Instance(), ads);
    // Every scene brings its own copies; none may pile up among the objects that stay.
    EXPECT_EQ(engine.PersistentScene().FindComponentsOfType<GlobalVariables>().size(), 1u);
    EXPECT_EQ(engine.PersistentScene().FindComponentsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(engine.PersistentScene().FindComponentsOfType<AdManager>().size(), 1u);
    int spaVisits = 0;
    for (const SceneVisit& visit : driver.Visits()) spaVisits += visit.name == "SpaSalon";
    EXPECT_EQ(spaVisits, loops + 1);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

}  // namespace
}  // namespace pelmora
