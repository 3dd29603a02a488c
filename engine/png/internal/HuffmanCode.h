#pragma once
// A length-limited canonical prefix code over at most 288 symbols, built from how often each
// symbol occurs, as compressed image data needs it: codes come bit-reversed, ready for a writer
// that fills bytes from their lowest bit up.
//
// Every code it builds is complete and has at least two symbols, even for one or no used symbol,
// since some decoders refuse a table that leaves codes unassigned.

#include <array>
#include <cstdint>
#include <span>

namespace pelmora {

class HuffmanCode {
public:
    static constexpr int largestAlphabet = 288;

    // frequencies.size() <= largestAlphabet; no code gets longer than maximumLength bits, which
    // must leave room for every symbol (2^maximumLength >= frequencies.size()).
    HuffmanCode(std::span<const std::uint32_t> frequencies, int maximumLength);

    int SymbolCount() const { return symbolCount; }
    int Length(int symbol) const { return lengths[static_cast<std::size_t>(symbol)]; }
    std::uint32_t Code(int symbol) const { return codes[static_cast<std::size_t>(symbol)]; }
    // Bits the symbols take at these frequencies, their own extra bits left out.
    std::uint64_t Cost(std::span<const std::uint32_t> frequencies) const;

private:
    int symbolCount = 0;
    std::array<std::uint8_t, largestAlphabet> lengths{};
    std::array<std::uint16_t, largestAlphabet> codes{};
};

}  // namespace pelmora
