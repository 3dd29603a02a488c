// The final screen when the phone lets it down: a host that never answers the permission
// request, a host that cannot be reached, a host without a gallery. The player is told what the
// game can tell, the camera comes back, and the way back to the salon still works.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "platform/clock/SteppingDeviceClock.h"
#include "platform/host/ScriptedHostBridge.h"
#include "rules/DeviceServices.h"
#include "rules/GlobalVariables.h"
#include "rules/PictureWriter.h"
#include "salons/final/DialogSavePictureManager.h"
#include "salons/final/FinalScreenController.h"
#include "tests/reliability/DressUpPlayer.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

constexpr const char* dialogButtons = "Canvas/PopUps/PopUpDialogSavePicture/AnimationHolder/Body/ContentHolder/";
constexpr const char* messageText = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

struct HostFault {
    const char* name;
    ScriptedHostScript script;
    // The save waits on a permission answer that will not come, until the player cancels.
    bool waitsForTheHost;
    const char* logLine;
    const char* message;
};

template <class T>
T* ComponentOf(Harness& harness, const char* path) {
    SceneObject* object = harness.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

TEST(FinalScreenHostFaultsTest, EachHostFaultEndsTheSaveAndTheGameGoesOn) {
    const std::vector<HostFault> faults{
        {"never answers", {.permissionAnswer = ScriptedPermissionAnswer::Never}, true, nullptr, nullptr},
        {"unreachable", {.failingCall = "currentActivity"}, true, DeviceServices::hostFailureLine, nullptr},
        {"no gallery folder", {.permissionAnswer = ScriptedPermissionAnswer::Grant}, false, nullptr, "PICTURE NOT SAVED"},
    };
    for (const HostFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Harness harness;
        harness.GetEngine().AddSystem<DeviceServices>(DeviceServicesSetup{
            .host = std::make_unique<ScriptedHostBridge>(fault.script),
            .clock = std::make_unique<SteppingDeviceClock>(LocalDateTime{2024, 3, 5, 17, 4, 9}, std::chrono::seconds{1})});
        ASSERT_TRUE(harness.LoadScene("FinalScreen"));
        harness.StepFrames(2);
        auto* controller = ComponentOf<FinalScreenController>(harness, "FinalScreenController");
        auto* dialog = ComponentOf<DialogSavePictureManager>(harness, DialogSavePictureManager::objectName);
        ASSERT_TRUE(controller && dialog);

        ASSERT_TRUE(harness.Tap("Canvas/MenuHolder/CameraButton"));
        ASSERT_TRUE(harness.RunUntil([dialog] { return dialog->dialogState; }, 1.0));
        harness.StepSeconds(0.5);
        ASSERT_TRUE(harness.Tap(std::string(dialogButtons) + "SaveButton"));
        // The picture is written off the frame, in real time, while game time passes in none:
        // the save is handed over, then finished, before the wait for its outcome.
        harness.StepSeconds(0.5);
        PictureWriter::Shared().WaitUntilIdle();
        harness.StepSeconds(2.5);
        if (fault.waitsForTheHost) {
            EXPECT_TRUE(controller->doingWork);
            EXPECT_TRUE(GlobalVariables::Instance->doingStorageRequest);
            ASSERT_TRUE(harness.Tap(std::string(dialogButtons) + "CancelButton"));
        }
        ASSERT_TRUE(harness.RunUntil([controller] { return !controller->doingWork; }, 5.0));
        if (fault.logLine) {
            EXPECT_TRUE(harness.Log().Contains(LogLevel::Error, fault.logLine));
        }
        if (fault.message) {
            const Text* text = ComponentOf<Text>(harness, messageText);
            ASSERT_NE(text, nullptr) << "no message pop-up";
            EXPECT_EQ(text->text, fault.message);
            harness.StepSeconds(0.5);
            ASSERT_TRUE(harness.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/OkButton"));
        }
        EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);

        // Playing on: the pop-ups close, a new background, back to the salon, dressing there.
        harness.StepSeconds(1.5);
        const int background = controller->currentBg;
        ASSERT_TRUE(harness.Tap("Canvas/MenuHolder/BackgroundButton"));
        EXPECT_NE(controller->currentBg, background);
        ASSERT_TRUE(harness.Tap("Canvas/MenuHolder/BackToSalonButton"));
        ASSERT_TRUE(harness.RunUntil([&harness] { return harness.GetEngine().ActiveSceneName() == "DressUp"; }, 15.0));
        harness.StepFrames(1);
        DressUpPlayer player(harness);
        ASSERT_TRUE(player.Attach());
        player.PlaysOn();
        EXPECT_EQ(harness.GetEngine().CaughtFailures(), 0);
    }
}

}  // namespace
}  // namespace pelmora
