#include "rules/PermissionStatus.h"

#include "tests/parsers/QuietLogTest.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using PermissionStatusTest = QuietLogTest;

TEST_F(PermissionStatusTest, HostAnswersAndTheStorageFlag) {
    struct Case {
        const char* message;
        std::optional<PermissionStatus> status;  // none: not understood
        std::optional<bool> storageAnswer;       // none: the storage flag stays as it was
    };
    // The answer word must match in exact case, and fields after the second are ignored. For
    // CAMERA the two results part: the message is understood, but there is no storage answer.
    const Case cases[] = {
        {"GRANTED#STORAGE", PermissionStatus{true, "STORAGE"}, true},
        {"DENIED#STORAGE", PermissionStatus{false, "STORAGE"}, false},
        {"GRANTED#CAMERA", PermissionStatus{true, "CAMERA"}, std::nullopt},
        {"GRANTED#STORAGE#extra", PermissionStatus{true, "STORAGE"}, true},
        {"MAYBE#STORAGE", std::nullopt, std::nullopt},
        {"granted#STORAGE", std::nullopt, std::nullopt},
        {"GRANTED", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"#STORAGE", std::nullopt, std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(PermissionStatus::Parse(testCase.message).value, testCase.status) << testCase.message;
        EXPECT_EQ(PermissionStatus::StorageAnswer(testCase.message), testCase.storageAnswer) << testCase.message;
    }
}

TEST_F(PermissionStatusTest, MessagesNotUnderstoodAreLogged) {
    EXPECT_EQ(PermissionStatus::StorageAnswer("GRANTED"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "permission answer \"GRANTED\" has no \"#\""));
    EXPECT_EQ(PermissionStatus::StorageAnswer("MAYBE#STORAGE"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"MAYBE#STORAGE\" is neither GRANTED nor DENIED"));
    EXPECT_EQ(PermissionStatus::StorageAnswer("GRANTED#CAMERA"), std::nullopt);
    // The CAMERA message was understood and merely concerns something else, so it adds no third
    // warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace pelmora
