/*
 * Checks what the log hands to a capture: the level and exact text of each line, nothing while the
 * log is switched off, and a cut form for overlong text. A capture collects lines from its
 * construction to the end of its scope, and captures may be nested. The switches belong to the
 * whole process, so the fixture puts them back after each test.
 */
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
    // This text was logged, but as Info; the level has to match too.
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
    // The outer capture holds both lines: the nested one neither took "inside" away from it nor
    // ended it.
    EXPECT_EQ(outer.Lines().size(), 2u);
}

TEST_F(LogTest, ALongLineIsCutWithAMarkAndItsLength) {
    const std::size_t limit = Log::maximumLineBytes;
    // "é" is two bytes; placed across the limit it must go whole or not at all.
    const std::string straddling = std::string(limit - 1, 'a') + "\xc3\xa9" + "tail";
    struct Case {
        const char* story;
        std::string text;
        std::string kept;  // the text before the mark; the whole line when it is not cut
        bool isCut;
    };
    // The prefix "NULL: Items/" is 12 bytes, so limit - 12 letters fill the rest. The straddling
    // text keeps only limit - 1 bytes, as its two-byte character would end one byte past the
    // limit.
    const std::vector<Case> cases{
        {"exactly at the limit", std::string(limit, 'x'), std::string(limit, 'x'), false},
        {"one byte over", std::string(limit + 1, 'x'), std::string(limit, 'x'), true},
        {"a ten-megabyte texture name", "NULL: Items/" + std::string(10 << 20, 'n'),
         "NULL: Items/" + std::string(limit - 12, 'n'), true},
        {"a character across the limit", straddling, std::string(limit - 1, 'a'), true},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(line.story);
        LogCapture capture;
        Log::Error(line.text);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const std::string written = capture.Lines().front().text;
        if (!line.isCut) {
            EXPECT_EQ(written, line.text);
            continue;
        }
        // The mark reports the length before the cut: one byte over the limit gives limit + 1.
        EXPECT_EQ(written, line.kept + std::string(Log::cutMark) + std::to_string(line.text.size()) + " bytes in all]");
    }
}

}  // namespace
}  // namespace pelmora
