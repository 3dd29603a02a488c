// The storage permission between GlobalVariables and the host: the answers as the host sends
// them, and a host that cannot be reached.

#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "rules/DeviceServices.h"
#include "tests/final/FinalScreenWorld.h"

namespace pelmora {
namespace {

// Sends each answer straight to the game state object and checks two flags apart: the wait flag
// must fall for every message, while the grant may change only for a known answer about storage.
TEST(PermissionExchangeTest, EveryAnswerEndsTheWaitButOnlyStorageAnswersChangeTheGrant) {
    struct Case {
        const char* message;
        bool grantedBefore;
        bool grantedAfter;
    };
    // A silent host leaves the messages sent below as the only answers that reach the flags.
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Never});
    GlobalVariables& globals = world.Globals();
    // Answers that must change nothing are useful only with a known start: "MAYBE#STORAGE" runs
    // once from true and once from false, so neither a forced grant nor a forced refusal would
    // pass.
    for (const Case& answer : {Case{"GRANTED#STORAGE", false, true}, Case{"DENIED#STORAGE", true, false},
                               Case{"MAYBE#STORAGE", true, true}, Case{"MAYBE#STORAGE", false, false},
                               Case{"GRANTED#CAMERA", false, false}, Case{"GRANTED", false, false},
                               Case{"", true, true}}) {
        SCOPED_TRACE(answer.message);
        globals.storageGranted = answer.grantedBefore;
        globals.doingStorageRequest = true;
        EXPECT_EQ(SendMessage(globals.GetSceneObject(), "OnPermissionStatus", std::string(answer.message)), 1);
        EXPECT_FALSE(globals.doingStorageRequest);
        EXPECT_EQ(globals.storageGranted, answer.grantedAfter);
    }
}

TEST(PermissionExchangeTest, TheHostAnswersOnALaterFrameThroughTheGameStateObject) {
    FinalScreenWorld world({.permissionAnswer = ScriptedPermissionAnswer::Never});
    GlobalVariables& globals = world.Globals();
    // The world starts with a silent host so that the grant is still false. Only then is the host
    // told to say yes, which ties the change below to this request.
    world.host->SetScript({.permissionAnswer = ScriptedPermissionAnswer::Grant});

    globals.CheckAndRequestPermission("STORAGE");
    EXPECT_TRUE(globals.doingStorageRequest);
    EXPECT_FALSE(globals.storageGranted) << "never inside the call that asked";
    world.harness.StepFrames(1);
    EXPECT_FALSE(globals.doingStorageRequest);
    EXPECT_TRUE(globals.storageGranted);

    // The start-up check leaves the wait flag alone.
    world.host->SetScript({.permissionAnswer = ScriptedPermissionAnswer::Deny});
    // The grant is true at this point, so a refusal is visible as a change to false.
    globals.CheckForPermission("STORAGE");
    world.harness.StepFrames(1);
    EXPECT_FALSE(globals.storageGranted);
}

TEST(PermissionExchangeTest, AnUnreachableHostIsLoggedAndTheRequestKeepsWaiting) {
    // The host can fail at two points: when its activity is fetched and when the request itself is
    // called. Each gets a fresh world.
    for (const char* failingCall : {"currentActivity", "CheckAndRequestPermission"}) {
        SCOPED_TRACE(failingCall);
        FinalScreenWorld world({.failingCall = failingCall});
        world.Globals().CheckAndRequestPermission("STORAGE");
        world.harness.StepFrames(2);
        EXPECT_TRUE(world.harness.Log().Contains(LogLevel::Error, "Error Contacting Android!"));
        EXPECT_TRUE(world.Globals().doingStorageRequest);
        // The error is dealt with where the host is called. Nothing escapes to the engine, whose
        // count of caught failures stays at zero.
        EXPECT_EQ(world.harness.GetEngine().CaughtFailures(), 0);
    }
}

TEST(PermissionExchangeTest, WithoutAnyHostTheStartUpCheckIsLoggedAsUnreachable) {
    // The bare harness is used instead of FinalScreenWorld, which would add the device services
    // along with a scripted host.
    Harness harness;
    harness.LoadScene("FinalScreen");
    harness.StepFrames(2);
    EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, "Error Contacting Android!"));
    EXPECT_FALSE(GlobalVariables::Instance->storageGranted);
    EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
}

}  // namespace
}  // namespace pelmora
