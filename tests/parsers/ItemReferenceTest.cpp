#include "rules/ItemReference.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(ItemReferenceTest, WrittenReferencesReadBack) {
    const ItemReference sock{.categoryName = "Socks", .textureName = "socks", .position = 4};
    EXPECT_EQ(sock.Text(), "Socks#socks#4");
    const ParseOutcome<ItemReference> read = ItemReference::Parse(sock.Text());
    ASSERT_FALSE(read.IsError());
    // The value is optional, and comparing it with a plain reference fails when it is empty, so no
    // separate check is needed.
    EXPECT_EQ(read.value, sock);
}

TEST(ItemReferenceTest, EmptyTextMeansNothingWorn) {
    // No error does not yet mean there is a reference: a caller has to look at the value as well.
    const ParseOutcome<ItemReference> read = ItemReference::Parse("");
    EXPECT_FALSE(read.IsError());
    EXPECT_FALSE(read.value.has_value());
}

TEST(ItemReferenceTest, ReadingTable) {
    struct Case {
        const char* text;
        std::optional<ItemReference> expected;  // none: an error
        const char* reason;
    };
    // An empty category name is accepted and white space around the number is dropped. A number
    // too large for an int is reported like a missing one, while -1 does parse and is refused with
    // a message of its own.
    const Case cases[] = {
        {"Hair#hairBack#0", ItemReference{"Hair", "hairBack", 0}, ""},
        {"#t#2", ItemReference{"", "t", 2}, ""},
        {"Hats#hats# 3\r", ItemReference{"Hats", "hats", 3}, ""},
        {"Hats#hats", std::nullopt, "has 2 \"#\" fields instead of 3"},
        {"Hats", std::nullopt, "has 1 \"#\" fields instead of 3"},
        {"Hats#hats#1#2", std::nullopt, "has 4 \"#\" fields instead of 3"},
        {"Hats#hats#", std::nullopt, "no number for its sprite position"},
        {"Hats#hats#one", std::nullopt, "no number for its sprite position"},
        {"Hats#hats#99999999999", std::nullopt, "no number for its sprite position"},
        {"Hats#hats#-1", std::nullopt, "negative sprite position"},
    };
    for (const Case& testCase : cases) {
        const ParseOutcome<ItemReference> read = ItemReference::Parse(testCase.text);
        EXPECT_EQ(read.value, testCase.expected) << testCase.text;
        EXPECT_EQ(read.IsError(), !testCase.expected.has_value()) << testCase.text;
        // Rows that succeed have an empty reason, which is found in any string, so this check
        // bears only on the errors.
        EXPECT_NE(read.error.find(testCase.reason), std::string::npos) << testCase.text << ": " << read.error;
    }
}

}  // namespace
}  // namespace pelmora
