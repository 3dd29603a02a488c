#include "rules/ItemDefinitionsReader.h"

#include "tests/parsers/QuietLogTest.h"
#include "tests/parsers/RecordingLockLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pelmora {
namespace {

class ItemDefinitionsReaderTest : public QuietLogTest {
protected:
    // Leaving out the second argument passes no list of wanted names, and every section is then
    // read; a list hides the sections it does not name.
    std::vector<Category> Read(std::string_view text,
                               const std::optional<std::vector<std::string>>& wanted = std::nullopt) {
        return ItemDefinitionsReader(locks.Loader()).LoadItemsDeffinitions(text, wanted);
    }

    // Statuses by index: Hats 1, 0, 1; Shoes 0, 1; Dresses 1 alone.
    RecordingLockLoader locks{"%Hats\nhat0_1\nhat1_0\nhat2_1\n%Shoes\nshoe0_0\nshoe1_1\n%Dresses\ndress0_1"};
};

// Sets only what every line supplies; sprite, mask and pair values stay at their defaults until a
// test sets them.
Item MakeItem(std::string name, int index, std::string texture, int lockType) {
    Item item;
    item.name = std::move(name);
    item.index = index;
    item.textureName = std::move(texture);
    item.lockType = lockType;
    return item;
}

TEST_F(ItemDefinitionsReaderTest, ReadsEveryFieldOfACatalogue) {
    // Fields count from 0: name, index, texture, number, front mask, from sprite, then optionally
    // sprite position, symmetric pair, split pair and second texture. The second hat mixes blanks,
    // tabs, letter case and a negative number to show what the parsing accepts.
    const std::vector<Category> categories = Read(
        "%Hats%\n"
        "hat0#0#hats#0#False#True#3\n"
        " hat1 # 1 #hats\r# -2 # true\t# TRUE # 4 # False # false\r\n"
        "\r\n"
        "%Shoes%\n"
        "shoe0#0#shoes#0#False#True#2#True\n"
        "shoe1#1#plain#0#True#False\n");

    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].name, "Hats");
    Item hat0 = MakeItem("hat0", 0, "hats", 1);
    hat0.isFromSprite = true;
    hat0.localIndex = 3;
    // White space is part of a name, not of a number or a flag.
    Item hat1 = MakeItem(" hat1 ", 1, "hats\r", 0);  // inside the line, a carriage return is text
    hat1.isFrontMask = true;
    hat1.isFromSprite = true;
    hat1.localIndex = 4;
    EXPECT_EQ(categories[0].items, (std::vector<Item>{hat0, hat1}));

    Item shoe0 = MakeItem("shoe0", 0, "shoes", 0);
    shoe0.isFromSprite = true;
    shoe0.localIndex = 2;
    shoe0.isSymmetricPair = true;
    // Index 1 picks the second Shoes status, 1. With only six fields and no sprite, the position
    // and pair values keep their defaults.
    Item shoe1 = MakeItem("shoe1", 1, "plain", 1);
    shoe1.isFrontMask = true;
    EXPECT_EQ(categories[1].items, (std::vector<Item>{shoe0, shoe1}));
    EXPECT_EQ(locks.categoriesAsked, (std::vector<std::string>{"Hats", "Shoes"}));
    // The line holding nothing but a carriage return counts as blank, so it is not reported as a
    // bad item.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ItemDefinitionsReaderTest, SpritePositionAndPairFieldsFollowFromSprite) {
    struct Case {
        const char* story;
        const char* line;
        int localIndex;
        bool isSymmetricPair;
        bool isSplitPair;
        const char* splitTextureName;
    };
    // Field 5 decides whether fields 6 to 9 count. In the first row "x" is no number and "y" no
    // flag, and they do no harm because field 5 is False.
    const Case cases[] = {
        {"not from a sheet: later fields are not even read", "a#0#t#0#False#False#x#y#True#z", 0, false, false, ""},
        {"six fields from a sheet", "a#0#t#0#False#True", 0, false, false, ""},
        {"seven fields: no pair", "a#0#t#0#False#True#5", 5, false, false, ""},
        {"eight fields: a symmetric pair", "a#0#t#0#False#True#5#True", 5, true, false, ""},
        {"nine fields, not split", "a#0#t#0#False#True#5#True#False", 5, true, false, ""},
        {"a split pair is never symmetric", "a#0#t#0#False#True#5#True#True#back", 5, false, true, "back"},
        {"a line's closing carriage return is its line ending", "a#0#t#0#False#True#5#False#True#back\r", 5, false, true, "back"},
    };
    for (const Case& testCase : cases) {
        // The item line has no line feed after it, so this also shows that the last line of a text
        // is read without one.
        const std::vector<Category> categories = Read(std::string("%Hats%\n") + testCase.line);
        // The checks on size must stop the test, since the lines after them index into the lists.
        ASSERT_EQ(categories.size(), 1u) << testCase.story;
        ASSERT_EQ(categories[0].items.size(), 1u) << testCase.story;
        const Item& item = categories[0].items[0];
        EXPECT_EQ(item.localIndex, testCase.localIndex) << testCase.story;
        EXPECT_EQ(item.isSymmetricPair, testCase.isSymmetricPair) << testCase.story;
        EXPECT_EQ(item.isSplitPair, testCase.isSplitPair) << testCase.story;
        EXPECT_EQ(item.splitTextureName, testCase.splitTextureName) << testCase.story;
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ItemDefinitionsReaderTest, CommentsAndUnwantedSectionsHideLines) {
    // The comment mark hides its whole line, not just the tail: were the first hat1 line read,
    // hat1 would appear twice in the result. The text that is no item line sits under the unwanted
    // Shoes header, where it is skipped before it is parsed.
    const std::vector<Category> categories = Read(
        "%Hats%\n"
        "hat0#0#hats#0#False#False\n"
        "hat1#1#hats#0#False#False // retired\n"
        "%Shoes%\n"
        "shoe0#0#shoes#0#False#False\n"
        "// comments and blank lines do not end the hiding\n"
        "\n"
        "not even a valid item line\n"
        "%Hats%\n"
        "hat1#1#hats#0#False#False\n",
        std::vector<std::string>{"Hats"});
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].items, (std::vector<Item>{MakeItem("hat0", 0, "hats", 1), MakeItem("hat1", 1, "hats", 0)}));
    // The second Hats header joins the category already read and does not ask for its statuses
    // again.
    EXPECT_EQ(locks.categoriesAsked, (std::vector<std::string>{"Hats"}));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ItemDefinitionsReaderTest, RepeatedHeaderReadsTheStatusesLoadedLast) {
    const std::vector<Category> categories = Read(
        "%Hats%\n"
        "hat0#0#hats#0#False#False\n"
        "%Shoes%\n"
        "shoe0#0#shoes#0#False#False\n"
        "%Hats%\n"
        "hat1#1#hats#0#False#False\n"
        "hat2#2#hats#0#False#False\n");
    ASSERT_EQ(categories.size(), 2u);
    // Shoes' statuses (0, 1) were loaded last, so the later Hats items read them, not Hats' (1, 0, 1);
    // hat2 lies past the end of that list and counts as free.
    EXPECT_EQ(categories[0].items, (std::vector<Item>{MakeItem("hat0", 0, "hats", 1), MakeItem("hat1", 1, "hats", 1),
                                                      MakeItem("hat2", 2, "hats", 0)}));
    // Two requests for three headers: the repeated one loads nothing, which leaves Shoes' list in
    // use.
    EXPECT_EQ(locks.categoriesAsked, (std::vector<std::string>{"Hats", "Shoes"}));
}

TEST_F(ItemDefinitionsReaderTest, MissingLockStatusesMeanFree) {
    // Bags has no section in the lock text, while Dresses has a single status for four items.
    const std::vector<Category> categories = Read(
        "%Bags%\n"
        "bag0#0#bags#0#False#False\n"
        "bag1#1#bags#0#False#False\n"
        "%Dresses%\n"
        "dress0#0#d#0#False#False\n"
        "dress1#1#d#0#False#False\n"
        "dress2#2#d#0#False#False\n"
        "dressOdd#-1#d#0#False#False\n");
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].items[0].lockType, 0);
    EXPECT_EQ(categories[0].items[1].lockType, 0);
    std::vector<int> dressLocks;
    for (const Item& item : categories[1].items) dressLocks.push_back(item.lockType);
    // dress0 reads the one status; indexes 1 and 2 are past the end, and -1 is below the start and
    // must not be used to look anything up. All three count as free.
    EXPECT_EQ(dressLocks, (std::vector<int>{1, 0, 0, 0}));
    // No statuses at all is a free category; a list too short is reported once for it.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // dress1 is the first item without a status, so the warning names it; dress2 and dressOdd add
    // no more.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Dresses\" has 1 statuses but item \"dress1\" has index 1"));
}

TEST_F(ItemDefinitionsReaderTest, ALineThatDoesNotParseEndsTheReading) {
    struct Case {
        const char* badLine;
        const char* reason;
    };
    // Each reason is matched as a part of the message. An empty field 5 still counts towards the
    // six required fields, so it fails as a flag and not as a short line. The last row holds only
    // white space: unlike an empty line it is not skipped, but taken as an item with one field.
    const Case cases[] = {
        {"hat1#1#hats#0#False", "an item needs at least 6 \"#\" fields, this line has 5"},
        {"hat1#one#hats#0#False#False", "field 1 (index) \"one\" is not a 32-bit integer"},
        {"hat1#1#hats#x#False#False", "field 3 (number) \"x\""},
        {"hat1#1#hats#0#yes#False", "field 4 (front mask) \"yes\" is neither True nor False"},
        {"hat1#1#hats#0#False#", "field 5 (from sprite)"},
        {"hat1#1#hats#0#False#True#2.5", "field 6 (sprite position)"},
        {"hat1#1#hats#0#False#True#2#maybe", "field 7 (symmetric pair)"},
        {"hat1#1#hats#0#False#True#2#False#1", "field 8 (split pair)"},
        {"hat1#1#hats#0#False#True#2#False#True", "a split pair needs its second texture in field 9"},
        {" \t", "an item needs at least 6 \"#\" fields, this line has 1"},
    };
    for (const Case& testCase : cases) {
        // All cases share one capture, so it is emptied first or the count of one error would fail
        // from the second case on.
        capture.Clear();
        const std::vector<Category> categories = Read(std::string("%Hats%\nhat0#0#hats#0#False#False\n") +
                                                      testCase.badLine + "\n%Shoes%\nshoe0#0#s#0#False#False\n");
        ASSERT_EQ(categories.size(), 1u) << testCase.badLine;
        EXPECT_EQ(categories[0].items, (std::vector<Item>{MakeItem("hat0", 0, "hats", 1)})) << testCase.badLine;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << testCase.badLine;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("item definitions line 3: ") + testCase.reason))
            << testCase.badLine;
    }
}

// The shipped catalogue saved on a system that ends lines with CRLF reads exactly as it is shipped.
TEST_F(ItemDefinitionsReaderTest, CrlfLineEndingsReadAsLf) {
    // Binary mode stops the stream from translating line endings, which would change the very
    // characters under test.
    std::ifstream file(std::string(PELMORA_SOURCE_DIR) + "/assets/Catalogue/dressUpItems.txt", std::ios::binary);
    ASSERT_TRUE(file);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string shipped = contents.str();
    // The conversion below puts a carriage return before every line feed; one already present
    // would end up doubled.
    ASSERT_EQ(shipped.find('\r'), std::string::npos);
    std::string crlf;
    for (const char letter : shipped) {
        if (letter == '\n') crlf += '\r';
        crlf += letter;
    }
    const std::vector<Category> expected = Read(shipped);
    // Two empty results would also be equal, and the comparison would then prove nothing.
    ASSERT_FALSE(expected.empty());
    // The extra "\r\n" adds one more line ending at the end of the text, which must bring neither
    // an item nor an error.
    EXPECT_EQ(Read(crlf + "\r\n"), expected);
    // Warnings are not counted: the fixture's lists hold at most three statuses, and an item past
    // the end of one is free but may be warned about.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(ItemDefinitionsReaderTest, HeaderNamesAndItemsBeforeAnyHeader) {
    // A header needs no closing percent sign, and "%%" opens a category whose name is empty. The
    // orphan line is reported and dropped, but reading goes on after it, unlike after a line that
    // does not parse.
    const std::vector<Category> categories = Read(
        "orphan#0#o#0#False#False\n"
        "%Hats\n"
        "hat0#0#hats#0#False#False\n"
        "%%\n"
        "nameless#0#n#0#False#False\n");
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].name, "Hats");
    EXPECT_EQ(categories[0].items.size(), 1u);
    EXPECT_EQ(categories[1].name, "");
    EXPECT_EQ(categories[1].items.size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "item definitions line 1: item line before any category header"));
}

}  // namespace
}  // namespace pelmora
