#include "rules/ItemLockConfiguration.h"

#include "tests/parsers/QuietLogTest.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using ItemLockConfigurationTest = QuietLogTest;

TEST_F(ItemLockConfigurationTest, WorkedExampleByCategory) {
    const ItemLockConfiguration configuration("#lock states\n%Masks\nmask01_0\nmask02_1\n%Stickers\nsticker01_1");
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Masks"), (std::vector<int>{0, 1}));
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Stickers"), (std::vector<int>{1}));
    // "Sticker" is only part of the header name "Stickers", and that is enough for a match.
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Sticker"), (std::vector<int>{1}));
    // A name that matches no section gives an empty list and no log line.
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Hats"), (std::vector<int>{}));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ItemLockConfigurationTest, SectionsAndStatuses) {
    struct Case {
        const char* story;
        const char* text;
        const char* category;
        std::vector<int> expected;
    };
    // A line with a percent sign anywhere is a header unless it also has a "#", and its name is
    // whatever follows the first character. So "a%b_1" is no status line but opens the section
    // "%b_1": asking for "Hats" stops before x_5, and asking for "b_1" gives just the 5. An empty
    // name is part of every header name, but lines above the first header still belong to no
    // section.
    const Case cases[] = {
        {"no header takes nothing", "a_1\nb_0", "", {}},
        {"lines before the first header are never taken", "a_1\n%Hats\nh_2", "", {2}},
        {"a bare % keeps a taken section taken", "%Masks\nm_0\n%\nm_1\n%Other\no_2\n%\no_3", "Masks", {0, 1}},
        {"a bare % keeps a skipped section skipped", "%Masks\nm_0\n%\nm_1\n%Other\no_2\n%\no_3", "Other", {2, 3}},
        {"% after a letter is a header named without that letter", "%Hats\nh_1\na%b_1\nx_5", "Hats", {1}},
        {"the header a%b_1 is named %b_1", "%Hats\nh_1\na%b_1\nx_5", "b_1", {5}},
        {"the first character goes whatever it is", "XHats\n%Hats\nh_4\n*Shoes%\ns_6", "Shoes%", {6}},
        {"a line with # and % is a comment", "%Masks\n#%Other\nm_2", "Masks", {2}},
        {"substring match joins matching sections in file order",
         "%FrontHair\nf_1\n%Hats\nh_0\n%BackHair\nb_2", "Hair", {1, 2}},
        {"the match is case-sensitive", "%Hats\nh_1", "hats", {}},
        {"an empty name takes every section", "%Hats\nh_1\n%Shoes\ns_0", "", {1, 0}},
        {"CRLF line endings read as LF", "%Masks\r\nm_1\r\n%Other\r\no_2\r\n", "Masks", {1}},
        {"CRLF: no header name ends in a carriage return", "%Masks\r\nm_1\r\n%Other\r\no_2\r\n", "s\r", {}},
        {"blanks, tabs and carriage returns around a status", "%M\nm_ 7\t\nn_-3\r\no_+4", "M", {7, -3, 4}},
        {"fields after the status are ignored", "%M\nm_1_extra_9", "M", {1}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ItemLockConfiguration(testCase.text).LoadItemsLockConfiguration(testCase.category), testCase.expected)
            << testCase.story;
    }
}

TEST_F(ItemLockConfigurationTest, MalformedLinesInAWantedSectionAreLoggedAndSkipped) {
    const ItemLockConfiguration configuration(
        "%Masks\nm_0\nnoStatus\nm_x\n\nm_2147483648\nm_-2147483648\nm_1\n%Other\nbroken\n");
    // The lowest int is accepted while one above the highest is not. Written out, the literal has
    // a type wider than int, but its value fits, so the braces accept it.
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Masks"), (std::vector<int>{0, -2147483648, 1}));
    // The four are the line without an underscore, the one with a letter as status, the empty line
    // and the number that is too large.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 3 \"noStatus\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 4 \"m_x\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 5 \"\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 6 \"m_2147483648\""));

    // A broken line in a section nobody asked for says nothing; the final line feed of a wanted
    // section leaves one empty line behind, which is reported.
    capture.Clear();
    EXPECT_EQ(configuration.LoadItemsLockConfiguration("Other"), (std::vector<int>{}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    // Line numbers run through the whole text and do not restart at a header.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 11 \"\""));
}

}  // namespace
}  // namespace pelmora
