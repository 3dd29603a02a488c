#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetStandardErrorEnabled(true);
    }
};

TEST_F(LogTest, CaptureKeepsLevelAndExactText) {
    LogCapture capture;
    Log::Info("Loaded scene HomeScreen");
    Log::Error("NO SPRITE FOUND!");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NO SPRITE FOUND!"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Loaded scene"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

TEST_F(LogTest, OffSwitchSilencesEveryLevel) {
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LogTest, CaptureStopsAtItsEnd) {
    LogCapture outer;
    { LogCapture inner; Log::Info("inside"); EXPECT_TRUE(inner.Contains("inside")); }
    Log::Info("after");
    EXPECT_EQ(outer.Lines().size(), 2u);
}

}  // namespace
}  // namespace pelmora
