#include "rules/TextFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelmora {
namespace {

TEST(TextFieldsTest, SplitKeepsEveryEmptyField) {
    // Splitting gives one field more than there are separators, so even an empty text yields one
    // empty field.
    EXPECT_EQ(SplitFields("", '#'), (std::vector<std::string_view>{""}));
    EXPECT_EQ(SplitFields("a##b#", '#'), (std::vector<std::string_view>{"a", "", "b", ""}));
}

TEST(TextFieldsTest, DecimalsTakeASignAndSurroundingWhiteSpaceOnly) {
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
    // White space may stand around the number but not between sign and digits, and both ends of
    // the int range are still accepted.
    const Case cases[] = {
        {"42", 42},          {" \t-7\r", -7},     {"+3", 3},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},  {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt},  {" ", std::nullopt}, {"-", std::nullopt}, {"+-5", std::nullopt},
        {"- 5", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"3a", std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ParseDecimal(testCase.text), testCase.expected) << '"' << testCase.text << '"';
    }
}

TEST(TextFieldsTest, FlagsInAnyLetterCase) {
    EXPECT_EQ(ParseFlag("True"), true);
    // An empty result is not equal to false, so this passes only if the flag was really read.
    EXPECT_EQ(ParseFlag(" fALSE\r"), false);
    EXPECT_EQ(ParseFlag("TRUE"), true);
    EXPECT_EQ(ParseFlag("1"), std::nullopt);
    EXPECT_EQ(ParseFlag("Tru"), std::nullopt);
    EXPECT_EQ(ParseFlag("True x"), std::nullopt);
}

}  // namespace
}  // namespace pelmora
