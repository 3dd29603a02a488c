/*
 * Builds Huffman codes from symbol frequencies and checks the properties a decoder relies on:
 * lengths within the limit, a full code space and no code that begins another. KraftSum measures
 * completeness, and the main test runs it with a pairwise prefix check over skewed, flat and
 * nearly empty tables. A second test pins exact lengths and the total cost of a small table.
 */
#include "engine/png/internal/HuffmanCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelmora {
namespace {

// The Kraft sum in units of 2^-15: exactly 2^15 for a complete code.
std::uint64_t KraftSum(const HuffmanCode& code) {
    std::uint64_t sum = 0;
    for (int symbol = 0; symbol < code.SymbolCount(); ++symbol) {
        // Lengths of 1, 2 and 2 give 16384 + 8192 + 8192 = 32768, a complete code. A length above
        // 15 would make the shift count negative.
        if (code.Length(symbol) > 0) sum += std::uint64_t{1} << (15 - code.Length(symbol));
    }
    return sum;
}

TEST(HuffmanCodeTest, CodesAreCompleteWithinTheLimitAndPrefixFree) {
    std::vector<std::uint32_t> fibonacci(30);
    fibonacci[0] = fibonacci[1] = 1;
    for (std::size_t index = 2; index < fibonacci.size(); ++index) fibonacci[index] = fibonacci[index - 1] + fibonacci[index - 2];
    struct Case {
        const char* name;
        std::vector<std::uint32_t> frequencies;
        int limit;
    };
    const std::vector<Case> cases{
        // Unlimited, these would need codes of 29 bits.
        {"fibonacci frequencies", fibonacci, 15},
        {"fibonacci under a 7-bit limit", std::vector<std::uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
        {"one used symbol", {0, 0, 5, 0}, 15},
        {"no used symbol", {0, 0, 0}, 15},
        {"even frequencies", std::vector<std::uint32_t>(286, 3), 15},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const HuffmanCode code(test.frequencies, test.limit);
        EXPECT_EQ(KraftSum(code), std::uint64_t{1} << 15);
        int used = 0;
        for (int symbol = 0; symbol < code.SymbolCount(); ++symbol) {
            EXPECT_LE(code.Length(symbol), test.limit);
            if (test.frequencies[static_cast<std::size_t>(symbol)] > 0) {
                EXPECT_GT(code.Length(symbol), 0) << symbol;
            }
            used += code.Length(symbol) > 0 ? 1 : 0;
            for (int other = 0; other < symbol; ++other) {
                const int shorter = std::min(code.Length(symbol), code.Length(other));
                if (shorter == 0) continue;
                // The first bits of a code sit in its lowest bits, so a prefix clash shows as
                // equal low bits over the shorter length.
                const std::uint32_t mask = (1u << shorter) - 1;
                EXPECT_NE(code.Code(symbol) & mask, code.Code(other) & mask) << symbol << " and " << other;
            }
        }
        // Even with one used symbol or none, two symbols must get codes, or the sum could not be
        // complete.
        EXPECT_GE(used, 2);
    }
}

TEST(HuffmanCodeTest, CommonSymbolsGetShorterCodes) {
    const std::vector<std::uint32_t> frequencies{1000, 1, 1, 1, 500, 2};
    const HuffmanCode code(frequencies, 15);
    // Symbol 0 outweighs the rest together, 1000 against 505, so it is merged last.
    EXPECT_EQ(code.Length(0), 1);
    EXPECT_LT(code.Length(4), code.Length(5));
    // 1000 x 1 bit, 500 x 2 bits, and the four rare ones share 20 bits however their ties fall.
    EXPECT_EQ(code.Cost(frequencies), 2020u);
}

}  // namespace
}  // namespace pelmora
