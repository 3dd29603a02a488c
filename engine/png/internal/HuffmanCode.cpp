#include "engine/png/internal/HuffmanCode.h"

#include <algorithm>
#include <stdexcept>

namespace pelmora {
namespace {

// Code lengths of an optimal prefix code, computed in place over weights sorted ascending (the
// in-place method of Moffat and Katajainen): on return weights[i] is the length of the i-th
// symbol, lengths falling as weights grow.
void MinimumRedundancyLengths(std::span<std::uint32_t> weights) {
    const int count = static_cast<int>(weights.size());
    auto at = [&weights](int index) -> std::uint32_t& { return weights[static_cast<std::size_t>(index)]; };
    if (count == 1) {
        at(0) = 1;
        return;
    }
    // First pass: each internal node's weight, then the index of its parent.
    at(0) += at(1);
    int root = 0;
    int leaf = 2;
    for (int next = 1; next < count - 1; ++next) {
        if (leaf >= count || at(root) < at(leaf)) {
            at(next) = at(root);
            at(root++) = static_cast<std::uint32_t>(next);
        } else {
            at(next) = at(leaf++);
        }
        if (leaf >= count || (root < next && at(root) < at(leaf))) {
            at(next) += at(root);
            at(root++) = static_cast<std::uint32_t>(next);
        } else {
            at(next) += at(leaf++);
        }
    }
    // Second pass: internal nodes' depths from their parents'.
    at(count - 2) = 0;
    for (int next = count - 3; next >= 0; --next) at(next) = at(static_cast<int>(at(next))) + 1;
    // Third pass: leaves' depths from how many internal nodes sit at each depth.
    int available = 1;
    int used = 0;
    std::uint32_t depth = 0;
    root = count - 2;
    int next = count - 1;
    while (available > 0) {
        while (root >= 0 && at(root) == depth) {
            ++used;
            --root;
        }
        while (available > used) {
            at(next--) = depth;
            --available;
        }
        available = 2 * used;
        ++depth;
        used = 0;
    }
}

}  // namespace

HuffmanCode::HuffmanCode(std::span<const std::uint32_t> frequencies, int maximumLength)
    : symbolCount(static_cast<int>(frequencies.size())) {
    if (frequencies.size() > largestAlphabet || maximumLength < 1 || maximumLength > 15 ||
        (std::size_t{1} << maximumLength) < frequencies.size() || frequencies.size() < 2) {
        throw std::invalid_argument("HuffmanCode: no code of that length fits that alphabet");
    }
    // Symbols by rising frequency; a table of one or no used symbol gets unused ones added.
    std::array<std::uint16_t, largestAlphabet> symbols{};
    std::array<std::uint32_t, largestAlphabet> weights{};
    int used = 0;
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        if (frequencies[static_cast<std::size_t>(symbol)] != 0) symbols[static_cast<std::size_t>(used++)] = static_cast<std::uint16_t>(symbol);
    }
    for (int symbol = 0; used < 2 && symbol < symbolCount; ++symbol) {
        if (frequencies[static_cast<std::size_t>(symbol)] == 0) symbols[static_cast<std::size_t>(used++)] = static_cast<std::uint16_t>(symbol);
    }
    auto weightOf = [&frequencies](std::uint16_t symbol) { return std::max<std::uint32_t>(frequencies[symbol], 1); };
    std::sort(symbols.begin(), symbols.begin() + used, [&](std::uint16_t left, std::uint16_t right) {
        return weightOf(left) != weightOf(right) ? weightOf(left) < weightOf(right) : left < right;
    });
    for (int index = 0; index < used; ++index) weights[static_cast<std::size_t>(index)] = weightOf(symbols[static_cast<std::size_t>(index)]);
    MinimumRedundancyLengths(std::span(weights.data(), static_cast<std::size_t>(used)));

    // Too long codes are cut to the limit, then codes are lengthened elsewhere until the lengths
    // fit a complete code again; the rarest symbols keep the longest ones.
    std::array<int, 16> lengthCounts{};
    for (int index = 0; index < used; ++index) {
        ++lengthCounts[static_cast<std::size_t>(std::min<std::uint32_t>(weights[static_cast<std::size_t>(index)], static_cast<std::uint32_t>(maximumLength)))];
    }
    std::uint64_t kraftTotal = 0;
    for (int length = 1; length <= maximumLength; ++length) {
        kraftTotal += static_cast<std::uint64_t>(lengthCounts[static_cast<std::size_t>(length)]) << (maximumLength - length);
    }
    const std::uint64_t complete = std::uint64_t{1} << maximumLength;
    while (kraftTotal > complete) {
        --lengthCounts[static_cast<std::size_t>(maximumLength)];
        for (int length = maximumLength - 1; length > 0; --length) {
            if (lengthCounts[static_cast<std::size_t>(length)] == 0) continue;
            --lengthCounts[static_cast<std::size_t>(length)];
            lengthCounts[static_cast<std::size_t>(length + 1)] += 2;
            break;
        }
        --kraftTotal;
    }
    int position = 0;
    for (int length = maximumLength; length > 0; --length) {
        for (int count = 0; count < lengthCounts[static_cast<std::size_t>(length)]; ++count) {
            lengths[symbols[static_cast<std::size_t>(position++)]] = static_cast<std::uint8_t>(length);
        }
    }

    // Canonical codes: shorter first, then by symbol; stored reversed for lowest-bit-first output.
    std::array<std::uint32_t, 17> nextCode{};
    for (int length = 1; length <= maximumLength; ++length) {
        nextCode[static_cast<std::size_t>(length + 1)] =
            (nextCode[static_cast<std::size_t>(length)] + static_cast<std::uint32_t>(lengthCounts[static_cast<std::size_t>(length)])) << 1;
    }
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        const int length = lengths[static_cast<std::size_t>(symbol)];
        if (length == 0) continue;
        const std::uint32_t code = nextCode[static_cast<std::size_t>(length)]++;
        std::uint32_t reversed = 0;
        for (int bit = 0; bit < length; ++bit) reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
        codes[static_cast<std::size_t>(symbol)] = static_cast<std::uint16_t>(reversed);
    }
}

std::uint64_t HuffmanCode::Cost(std::span<const std::uint32_t> frequencies) const {
    std::uint64_t bits = 0;
    for (std::size_t symbol = 0; symbol < frequencies.size() && symbol < static_cast<std::size_t>(symbolCount); ++symbol) {
        bits += static_cast<std::uint64_t>(frequencies[symbol]) * lengths[symbol];
    }
    return bits;
}

}  // namespace pelmora
