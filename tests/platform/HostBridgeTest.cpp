/*
 * Exercises the desktop and scripted host bridges and the lookup of the user's pictures folder.
 * Permission calls go in through the bridge's current activity, and their answers come back as
 * text to a listener once the main-thread queue is drained. Gallery calls go through a utilities
 * object made by class name, which needs its context set before use. The desktop tests work on
 * temporary home folders, the environment and log text, while the scripted tests compare recorded
 * calls and chosen answers.
 */
#include "engine/core/Log.h"
#include "platform/host/DesktopHostBridge.h"
#include "platform/host/HostError.h"
#include "platform/host/ScriptedHostBridge.h"
#include "platform/host/XdgPicturesFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace pelmora {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder that stands in for a user's home and deletes it with its contents on
// destruction. The path is const, so what gets deleted is the folder made in the constructor.
class TemporaryHome {
public:
    TemporaryHome() : path(MakeTemporaryFolder("pelmora-home")) {}
    ~TemporaryHome() { fs::remove_all(path); }
    // Replaces the whole file on each call, since opening an ofstream this way truncates. The
    // stream is a temporary that closes at the end of the statement, so the text can be read as
    // soon as this returns.
    void WriteUserDirs(const std::string& text) const {
        fs::create_directories(path / ".config");
        std::ofstream(path / ".config" / "user-dirs.dirs") << text;
    }
    const fs::path path;
};

struct AnswerRecorder {
    void Install(HostBridge& bridge) {
        // The listener captures this, so the recorder must stay alive and at the same address for
        // as long as the bridge may deliver an answer.
        bridge.SetPermissionStatusListener([this](const std::string& message) { messages.push_back(message); });
    }
    std::vector<std::string> messages;
};

// A home given by a service manager or a bare `env -i` has no HOME: the gallery is then found
// the way the data folder is, from the password file.
TEST(DesktopHostBridgeTest, WithoutAnAbsoluteHomeTheGalleryComesFromThePasswordFilesHome) {
    const char* saved = std::getenv("HOME");
    // The text is copied because setenv and unsetenv may invalidate the pointer that getenv
    // returned.
    const std::string savedHome = saved ? saved : "";
    passwd* entry = getpwuid(getuid());
    // This stops the test before HOME is touched, so an early exit leaves nothing to restore.
    ASSERT_NE(entry, nullptr);
    // The null entry stands for an unset HOME. The cast gives it the same type as the string
    // literals, without which the braced list would have no common element type.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "unset");
        if (home) {
            setenv("HOME", home, 1);
        } else {
            unsetenv("HOME");
        }
        EXPECT_EQ(DesktopHostSettings::FromEnvironment().home, entry->pw_dir);
    }
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(DesktopHostSettings::FromEnvironment().home, "/home/ann");
    // Here saved only tells an unset HOME from an empty one; the text put back comes from the
    // copy.
    if (saved) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

TEST(DesktopHostBridgeTest, PermissionAnswerArrivesAtTheNextDrainNotDuringTheCall) {
    MainThreadQueue queue;
    DesktopHostBridge bridge({.home = "/nonexistent"}, queue);
    AnswerRecorder answers;
    answers.Install(bridge);

    bridge.CurrentActivity().CheckPermission("STORAGE");
    bridge.CurrentActivity().CheckAndRequestPermission("CAMERA");
    EXPECT_TRUE(answers.messages.empty());
    queue.Drain();
    // Each answer is the verdict, a '#' and the permission name, in the order of the calls. The
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers.messages, (std::vector<std::string>{"GRANTED#STORAGE", "DENIED#CAMERA"}));
}

TEST(DesktopHostBridgeTest, AnswerDrainedAfterTheBridgeIsGoneIsDropped) {
    MainThreadQueue queue;
    AnswerRecorder answers;
    {
        // The bridge lives in an inner block, so it is destroyed with its answer still queued. The
        // queue and the recorder outlive it, which lets the later drain show that nothing is
        // delivered.
        DesktopHostBridge bridge({.home = "/nonexistent"}, queue);
        answers.Install(bridge);
        bridge.CurrentActivity().CheckPermission("STORAGE");
    }
    queue.Drain();
    EXPECT_TRUE(answers.messages.empty());
}

TEST(XdgPicturesFolderTest, ParsesTheUserDirsLine) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    // The rows fix these rules: $HOME expands to the given home, escaped quotes lose their
    // backslash, leading blanks are accepted and the last matching line wins, so Bilder beats Old.
    // A relative path, a longer variable name such as $HOMEWORK, an empty value and a commented
    // line yield no folder.
    const std::vector<Case> cases = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
         "/home/ann/Pictures"},
        {"XDG_PICTURES_DIR=\"/srv/photos/ann\"", "/srv/photos/ann"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Pictures\"", "/home/ann/My \"Best\" Pictures"},
        {"  XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"\"", std::nullopt},
        {"#XDG_PICTURES_DIR=\"/commented\"\nXDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(XdgPicturesFolder::ParseUserDirs(testCase.text, "/home/ann"), testCase.expected) << testCase.text;
    }
}

TEST(XdgPicturesFolderTest, ResolvesWithATrailingSeparatorAndFallsBackToPictures) {
    TemporaryHome home;
    const std::string homePath = home.path.string();
    // No user-dirs file has been written yet, so this is the fallback case.
    EXPECT_EQ(XdgPicturesFolder::Resolve(homePath, ""), homePath + "/Pictures/");

    home.WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(XdgPicturesFolder::Resolve(homePath, ""), homePath + "/Bilder/");
    // A relative configuration folder is ignored and the lookup uses .config under the home. An
    // absolute one is taken as given: the next check finds no file there and falls back to
    // Pictures, although .config still names Bilder.
    EXPECT_EQ(XdgPicturesFolder::Resolve(homePath, "relative/config"), homePath + "/Bilder/");
    EXPECT_EQ(XdgPicturesFolder::Resolve(homePath, homePath + "/elsewhere"), homePath + "/Pictures/");

    home.WriteUserDirs("XDG_PICTURES_DIR=\"/srv/photos/\"\n");
    // The configured value already ends in a separator, and a second one must not be added.
    EXPECT_EQ(XdgPicturesFolder::Resolve(homePath, ""), "/srv/photos/");
    EXPECT_EQ(XdgPicturesFolder::Resolve("", ""), "");
}

TEST(DesktopHostBridgeTest, GalleryFolderIsCreatedAndRefreshRunsOnTheInterfaceThread) {
    Log::SetStandardErrorEnabled(false);
    TemporaryHome home;
    DesktopHostBridge bridge({.home = home.path.string()});
    HostActivity& activity = bridge.CurrentActivity();
    auto utilities = bridge.CreateInstance(HostBridge::utilitiesClassName);
    // The gallery folder cannot be asked for before SetContext.
    EXPECT_THROW(utilities->ReturnGalleryFolder(), HostError);
    utilities->SetContext(activity);

    const std::string folder = utilities->ReturnGalleryFolder();
    EXPECT_EQ(folder, home.path.string() + "/Pictures/");
    // Nothing in the test made this folder; asking for it creates it on disk.
    EXPECT_TRUE(fs::is_directory(folder));

    LogCapture log;
    activity.RunOnUiThread([&] { utilities->RefreshGallery(folder + "Pelmora/a.png"); });
    // The lambda above holds references to locals and runs on another thread. Waiting makes its
    // log line visible to the next check and ensures it is done before those locals go away.
    bridge.WaitForUiThread();
    EXPECT_TRUE(log.Contains("gallery refreshed: " + folder + "Pelmora/a.png"));

    activity.StartShareChooser({.action = "ACTION_SEND", .streamUri = "file://" + folder + "a.png"});
    EXPECT_TRUE(log.Contains("sharing is not available on the desktop"));
    EXPECT_THROW(bridge.CreateInstance("com.example.Missing"), HostError);
}

TEST(DesktopHostBridgeTest, NoGalleryWhenHomeIsUnusable) {
    Log::SetStandardErrorEnabled(false);
    DesktopHostBridge bridge({.home = ""});
    auto utilities = bridge.CreateInstance(HostBridge::utilitiesClassName);
    utilities->SetContext(bridge.CurrentActivity());
    // With no home to build on, the answer is an empty string and not an exception, unlike the
    // missing context.
    EXPECT_EQ(utilities->ReturnGalleryFolder(), "");
}

TEST(ScriptedHostBridgeTest, AnswersAsScripted) {
    struct Case {
        ScriptedPermissionAnswer answer;
        std::vector<std::string> expected;
    };
    // Malformed sends the verdict without '#' and permission, Text sends answerText as it is, and
    // Never leaves the queue with nothing to deliver.
    const std::vector<Case> cases = {
        {ScriptedPermissionAnswer::Grant, {"GRANTED#STORAGE"}},
        {ScriptedPermissionAnswer::Deny, {"DENIED#STORAGE"}},
        {ScriptedPermissionAnswer::Malformed, {"GRANTED"}},
        {ScriptedPermissionAnswer::Text, {"MAYBE#STORAGE"}},
        {ScriptedPermissionAnswer::Never, {}},
    };
    for (const Case& testCase : cases) {
        MainThreadQueue queue;
        ScriptedHostBridge bridge({.permissionAnswer = testCase.answer, .answerText = "MAYBE#STORAGE"}, queue);
        AnswerRecorder answers;
        answers.Install(bridge);
        bridge.CurrentActivity().CheckAndRequestPermission("STORAGE");
        EXPECT_TRUE(answers.messages.empty());
        queue.Drain();
        EXPECT_EQ(answers.messages, testCase.expected) << static_cast<int>(testCase.answer);
    }
}

TEST(ScriptedHostBridgeTest, RecordsTheGalleryCallsAndHoldsInterfaceWorkUntilRun) {
    ScriptedHostBridge bridge({.galleryFolder = "/sdcard/DCIM/"});
    HostActivity& activity = bridge.CurrentActivity();
    std::shared_ptr<HostUtilities> utilities = bridge.CreateInstance(HostBridge::utilitiesClassName);
    utilities->SetContext(activity);
    EXPECT_EQ(utilities->ReturnGalleryFolder(), "/sdcard/DCIM/");
    // The lambda copies the shared pointer, so the utilities object stays alive while the work
    // waits to be run.
    activity.RunOnUiThread([utilities] { utilities->RefreshGallery("/sdcard/DCIM/Pelmora/x.png"); });
    EXPECT_TRUE(bridge.CallsNamed("RefreshGallery").empty());
    // The scripted bridge runs interface work on request and returns how many pieces it ran, here
    // the single refresh.
    EXPECT_EQ(bridge.RunUiThreadWork(), 1);

    // RefreshGallery comes after runOnUiThread because it is recorded when the work runs, not when
    // it is handed over. The comparison covers names, arguments and order, so an extra call would
    // fail it too.
    const std::vector<HostCall> expected = {
        {"currentActivity", {}},
        {"CreateInstance", {"com.vornique.androidutils.Utils"}},
        {"setContext", {}},
        {"returnGalleryFolder", {}},
        {"runOnUiThread", {}},
        {"RefreshGallery", {"/sdcard/DCIM/Pelmora/x.png"}},
    };
    EXPECT_EQ(bridge.Calls(), expected);
}

TEST(ScriptedHostBridgeTest, AScriptedFailureThrowsAfterTheCallIsRecorded) {
    MainThreadQueue queue;
    ScriptedHostBridge bridge({.failingCall = "CheckAndRequestPermission"}, queue);
    AnswerRecorder answers;
    answers.Install(bridge);
    EXPECT_THROW(bridge.CurrentActivity().CheckAndRequestPermission("STORAGE"), HostError);
    EXPECT_NO_THROW(bridge.CurrentActivity().CheckPermission("STORAGE"));
    queue.Drain();
    // The failed request queued no answer, so the drain brings just the one from CheckPermission.
    // The next line shows that the failed call was still recorded.
    EXPECT_EQ(answers.messages, std::vector<std::string>{"GRANTED#STORAGE"});
    EXPECT_EQ(bridge.CallsNamed("CheckAndRequestPermission").size(), 1u);

    bridge.SetScript({.failingCall = "returnGalleryFolder"});
    auto utilities = bridge.CreateInstance(HostBridge::utilitiesClassName);
    utilities->SetContext(bridge.CurrentActivity());
    EXPECT_THROW(utilities->ReturnGalleryFolder(), HostError);
    // A new script takes effect on the utilities object that already exists. The default script
    // has an empty gallery folder, hence the empty answer.
    bridge.SetScript({});
    EXPECT_EQ(utilities->ReturnGalleryFolder(), "");
}

}  // namespace
}  // namespace pelmora
