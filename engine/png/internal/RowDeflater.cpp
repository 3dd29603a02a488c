/*
 * Compresses filtered image rows into one zlib stream, cut into strips that several threads
 * compress independently. Each strip is filtered into a workspace, split into literals and matches
 * at a few fixed distances, then written as one dynamic Huffman block or as stored blocks,
 * whichever the bit counts favour. Every strip ends on a whole byte and marks no block as last, so
 * the strips can be joined in row order and closed by one empty final block. The threads share
 * only a strip counter and a slot for the first exception, and each strip's checksum is merged
 * into the stream's after they have all finished.
 */
#include "engine/png/internal/RowDeflater.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <mutex>
#include <span>
#include <thread>

#include "engine/png/internal/BitWriter.h"
#include "engine/png/internal/HuffmanCode.h"

namespace pelmora {
namespace {

// Deflate also allows matches of three bytes; four lets the single LoadFour comparison in Tokenize
// stand for the minimum test, so the two must change together.
constexpr int minimumMatch = 4;
constexpr int longestMatch = 258;
// Deflate's window. It also keeps distance - 1 within the 15 bits that Write masks out of a token.
constexpr std::size_t farthestDistance = 32768;
// Large enough that the per-strip block header and byte alignment cost nothing, small enough
// that a 1080 x 1920 picture gives every core several strips.
constexpr std::size_t stripBytes = 192 * 1024;
// The most a stored block's 16-bit length field can express.
constexpr std::size_t storedBlockBytes = 65535;

// 256 literals, the end of block at 256, and 29 length symbols from 257 up.
constexpr int literalLengthSymbols = 286;
constexpr int distanceSymbols = 30;
constexpr int codeLengthSymbols = 19;
constexpr int endOfBlock = 256;

// Shortest length of each length symbol; the extra bits say how far above it a match is. Length 20
// has index 12 (base 19), so it is sent as symbol 269 with the value 1 in two extra bits.
constexpr std::array<std::uint16_t, 29> lengthBases{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The order in which the header sends the lengths of the code-length code. Trailing zeros in this
// order can be left off, which codeLengthCount uses.
constexpr std::array<std::uint8_t, codeLengthSymbols> codeLengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

// Match length (3 to 258) to its index among the length symbols.
constexpr std::array<std::uint8_t, longestMatch + 1> lengthSymbolIndex = [] {
    std::array<std::uint8_t, longestMatch + 1> table{};
    for (std::size_t index = 0; index < lengthBases.size(); ++index) {
        // A symbol's range ends just before the next base, so index 27 stops at 257 and 258 gets
        // index 28, which has no extra bits.
        const int last = index + 1 < lengthBases.size() ? lengthBases[index + 1] - 1 : longestMatch;
        for (int length = lengthBases[index]; length <= last; ++length) table[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(index);
    }
    return table;
}();

struct DistanceCode {
    int symbol;
    int extraBits;
    std::uint32_t extraValue;
};

// Distance must be at least 1. The highest set bit of distance - 1 and the bit below it choose the
// symbol; the remaining bits are sent as they are. Distance 100 gives offset 99 (1100011 in
// binary): highBit 6, five extra bits, symbol 2 * 6 + 1 = 13, extra value 3.
constexpr DistanceCode CodeOfDistance(std::size_t distance) {
    const std::uint32_t offset = static_cast<std::uint32_t>(distance - 1);
    if (offset < 4) return {static_cast<int>(offset), 0, 0};
    const int highBit = std::bit_width(offset) - 1;
    const int extraBits = highBit - 1;
    return {2 * highBit + static_cast<int>((offset >> extraBits) & 1u), extraBits, offset & ((1u << extraBits) - 1)};
}

// A literal byte, or a match: the top bit set, length - 3 in bits 16-23, distance - 1 below.
constexpr std::uint32_t matchFlag = 1u << 31;

// Length 10 at distance 4 becomes 0x80070003. The largest values, 255 for the length and 32767 for
// the distance, still leave the flag bit and each other alone.
std::uint32_t MatchToken(std::size_t length, std::size_t distance) {
    return matchFlag | static_cast<std::uint32_t>(length - 3) << 16 | static_cast<std::uint32_t>(distance - 1);
}

// Counts equal bytes up to limit, eight at a time and then singly, without reading past limit on
// either side. The two ranges may overlap, which is how a run at distance 1 is measured.
std::size_t MatchLength(const std::uint8_t* here, const std::uint8_t* earlier, std::size_t limit) {
    std::size_t length = 0;
    while (length + 8 <= limit) {
        std::uint64_t current = 0;
        std::uint64_t previous = 0;
        std::memcpy(&current, here + length, 8);
        std::memcpy(&previous, earlier + length, 8);
        if (const std::uint64_t difference = current ^ previous; difference != 0) {
            // The first differing byte in memory is the lowest in the word on a little-endian
            // machine and the highest on a big-endian one. 19 equal bits mean two whole equal
            // bytes.
            const int sameBits = std::endian::native == std::endian::little ? std::countr_zero(difference) : std::countl_zero(difference);
            return length + static_cast<std::size_t>(sameBits / 8);
        }
        length += 8;
    }
    while (length < limit && here[length] == earlier[length]) ++length;
    return length;
}

// How often each symbol occurs in one strip's tokens. The tables and the cost are both derived
// from these counts, so a symbol that is written but not counted could have no code.
struct Frequencies {
    std::array<std::uint32_t, literalLengthSymbols> literalLength{};
    std::array<std::uint32_t, distanceSymbols> distance{};
};

std::uint32_t LoadFour(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

// Greedy matching at the candidate distances only, never reaching before the strip's start.
// Returns the token count; `tokens` holds room for one a byte.
std::size_t Tokenize(std::span<const std::uint8_t> data, std::span<const std::size_t> distances, std::uint32_t* tokens,
                     Frequencies& frequencies) {
    const std::uint8_t* bytes = data.data();
    const std::size_t size = data.size();
    std::uint32_t* nextToken = tokens;
    std::size_t position = 0;
    // The byte itself is the token, so its top bit is clear and Write can tell it from a match.
    auto literal = [&] {
        *nextToken++ = bytes[position];
        ++frequencies.literalLength[bytes[position]];
        ++position;
    };
    // Counts the same two symbols Write will derive from the token; extra bits are not counted
    // here but added in CostInBits.
    auto match = [&](std::size_t length, std::size_t distance) {
        *nextToken++ = MatchToken(length, distance);
        ++frequencies.literalLength[257 + lengthSymbolIndex[length]];
        ++frequencies.distance[static_cast<std::size_t>(CodeOfDistance(distance).symbol)];
        position += length;
    };
    // Near the start a candidate may reach before the strip, near the end a match may not fit.
    const std::size_t farthest = distances.back();
    while (position < size) {
        if (position < farthest || size - position < minimumMatch) {
            std::size_t bestLength = 0;
            std::size_t bestDistance = 0;
            for (const std::size_t distance : distances) {
                // The distances ascend, so every later one would reach even further before the
                // strip.
                if (distance > position) break;
                const std::size_t length =
                    MatchLength(bytes + position, bytes + position - distance, std::min<std::size_t>(longestMatch, size - position));
                // Only a strictly longer match replaces the best, so a tie goes to the nearer
                // distance, which never needs more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                }
            }
            if (bestLength < minimumMatch) {
                literal();
            } else {
                match(bestLength, bestDistance);
            }
            continue;
        }
        // Most bytes of detailed art match at no distance: four bytes compared per candidate
        // turn them away before any length is measured.
        const std::uint32_t here = LoadFour(bytes + position);
        // The branch above has left at least four bytes ahead and the farthest candidate inside
        // the strip, so these loads stay in bounds.
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        for (const std::size_t distance : distances) {
            if (LoadFour(bytes + position - distance) != here) continue;
            const std::size_t length =
                MatchLength(bytes + position, bytes + position - distance, std::min<std::size_t>(longestMatch, size - position));
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        // A candidate that passed the four-byte comparison measures at least four, so the best
        // length is either 0 or long enough.
        if (bestLength == 0) {
            literal();
        } else {
            match(bestLength, bestDistance);
        }
    }
    // Write ends the block with this symbol once, so it needs a code and a share of the cost.
    ++frequencies.literalLength[endOfBlock];
    return static_cast<std::size_t>(nextToken - tokens);
}

// The code lengths of both tables, run-length coded as the block header carries them.
struct CodeLengthRun {
    // 0 to 15 is a code length itself, 16 repeats the previous length, 17 and 18 stand for short
    // and long runs of zeros.
    std::uint8_t symbol;
    std::uint8_t extraValue;
};

constexpr std::array<std::uint8_t, codeLengthSymbols> codeLengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                          0, 0, 0, 0, 0, 0, 2, 3, 7};

// Nine lengths of 5 become 5, then 16 with extra value 3 (six repeats), then 5 and 5. 150 zeros
// become 18 with 127 (138 zeros) and 18 with 1 (12 zeros).
std::vector<CodeLengthRun> RunLengthCode(std::span<const std::uint8_t> lengths) {
    std::vector<CodeLengthRun> runs;
    std::size_t position = 0;
    while (position < lengths.size()) {
        const std::uint8_t length = lengths[position];
        std::size_t count = 1;
        while (position + count < lengths.size() && lengths[position + count] == length) ++count;
        position += count;
        if (length == 0) {
            while (count >= 11) {
                const std::size_t taken = std::min<std::size_t>(count, 138);
                runs.push_back({18, static_cast<std::uint8_t>(taken - 11)});
                count -= taken;
            }
            if (count >= 3) {
                runs.push_back({17, static_cast<std::uint8_t>(count - 3)});
                count = 0;
            }
        } else {
            // Symbol 16 can only repeat a length already sent, so the first of each run is written
            // out.
            runs.push_back({length, 0});
            --count;
            while (count >= 3) {
                const std::size_t taken = std::min<std::size_t>(count, 6);
                runs.push_back({16, static_cast<std::uint8_t>(taken - 3)});
                count -= taken;
            }
        }
        // One or two left over are too few for a repeat symbol.
        for (; count > 0; --count) runs.push_back({length, 0});
    }
    return runs;
}

// One strip's dynamic block: its tables, their header, and what it all costs in bits.
struct DynamicBlock {
    // Members are initialised in the order declared here, and each group feeds the next: the two
    // tables give the counts, those give the runs, and the runs give the code-length table.
    // Reordering them would read members before they are set.
    HuffmanCode literalLength;
    HuffmanCode distance;
    int literalLengthCount;
    int distanceCount;
    std::vector<CodeLengthRun> runs;
    HuffmanCode codeLength;
    int codeLengthCount;

    // Drops unused symbols from the end of a table. The minimum is the smallest count the header
    // can express, since it stores the count less 257 or less 1.
    static int UsedCount(const HuffmanCode& code, int minimum) {
        int count = code.SymbolCount();
        while (count > minimum && code.Length(count - 1) == 0) --count;
        return count;
    }

    // Both tables form one sequence, so a run may cross from the first into the second.
    static std::vector<std::uint8_t> HeaderLengths(const HuffmanCode& literalLength, int literalLengthCount,
                                                   const HuffmanCode& distance, int distanceCount) {
        std::vector<std::uint8_t> lengths;
        for (int symbol = 0; symbol < literalLengthCount; ++symbol) lengths.push_back(static_cast<std::uint8_t>(literalLength.Length(symbol)));
        for (int symbol = 0; symbol < distanceCount; ++symbol) lengths.push_back(static_cast<std::uint8_t>(distance.Length(symbol)));
        return lengths;
    }

    static std::array<std::uint32_t, codeLengthSymbols> RunFrequencies(const std::vector<CodeLengthRun>& runs) {
        std::array<std::uint32_t, codeLengthSymbols> frequencies{};
        for (const CodeLengthRun& run : runs) ++frequencies[run.symbol];
        return frequencies;
    }

    // Deflate limits the two main codes to 15 bits; the code-length code stops at 7 because its
    // lengths are sent in three bits each.
    explicit DynamicBlock(const Frequencies& frequencies)
        : literalLength(frequencies.literalLength, 15),
          distance(frequencies.distance, 15),
          literalLengthCount(UsedCount(literalLength, 257)),
          distanceCount(UsedCount(distance, 1)),
          runs(RunLengthCode(HeaderLengths(literalLength, literalLengthCount, distance, distanceCount))),
          codeLength(RunFrequencies(runs), 7),
          codeLengthCount(19) {
        while (codeLengthCount > 4 && codeLength.Length(codeLengthOrder[static_cast<std::size_t>(codeLengthCount - 1)]) == 0) --codeLengthCount;
    }

    // Has to add up exactly what Write emits, field by field, or the choice against stored blocks
    // goes wrong. The constants are the block type and the three counts.
    std::uint64_t CostInBits(const Frequencies& frequencies) const {
        std::uint64_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::uint64_t>(codeLengthCount);
        for (const CodeLengthRun& run : runs) bits += static_cast<std::uint64_t>(codeLength.Length(run.symbol)) + codeLengthExtraBits[run.symbol];
        bits += literalLength.Cost(frequencies.literalLength) + distance.Cost(frequencies.distance);
        for (std::size_t index = 0; index < lengthExtraBits.size(); ++index) {
            bits += static_cast<std::uint64_t>(frequencies.literalLength[257 + index]) * lengthExtraBits[index];
        }
        // Symbols below 4 have no extra bits; from there each pair has one more, so symbol 13 has
        // 13 / 2 - 1 = 5, as in CodeOfDistance.
        for (int symbol = 4; symbol < distanceSymbols; ++symbol) {
            bits += static_cast<std::uint64_t>(frequencies.distance[static_cast<std::size_t>(symbol)]) * static_cast<std::uint64_t>(symbol / 2 - 1);
        }
        return bits;
    }

    // The field order is fixed by the format: counts, code-length lengths, runs, then the tokens.
    // Extra bits follow directly after the code they belong to.
    void Write(BitWriter& writer, std::span<const std::uint32_t> tokens) const {
        writer.Add(2u << 1, 3);  // not the last block; dynamic codes
        writer.Add(static_cast<std::uint32_t>(literalLengthCount - 257), 5);
        writer.Add(static_cast<std::uint32_t>(distanceCount - 1), 5);
        writer.Add(static_cast<std::uint32_t>(codeLengthCount - 4), 4);
        for (int index = 0; index < codeLengthCount; ++index) {
            writer.Add(static_cast<std::uint32_t>(codeLength.Length(codeLengthOrder[static_cast<std::size_t>(index)])), 3);
        }
        for (const CodeLengthRun& run : runs) {
            writer.Add(codeLength.Code(run.symbol), codeLength.Length(run.symbol));
            if (codeLengthExtraBits[run.symbol] > 0) writer.Add(run.extraValue, codeLengthExtraBits[run.symbol]);
        }
        for (const std::uint32_t token : tokens) {
            if ((token & matchFlag) == 0) {
                writer.Add(literalLength.Code(static_cast<int>(token)), literalLength.Length(static_cast<int>(token)));
                continue;
            }
            // Undoes MatchToken: 0x80070003 gives length 7 + 3 = 10 and, below, distance 3 + 1 =
            // 4.
            const std::size_t length = ((token >> 16) & 0xFF) + 3;
            const std::size_t index = lengthSymbolIndex[length];
            const int symbol = 257 + static_cast<int>(index);
            writer.Add(literalLength.Code(symbol), literalLength.Length(symbol));
            if (lengthExtraBits[index] > 0) writer.Add(static_cast<std::uint32_t>(length - lengthBases[index]), lengthExtraBits[index]);
            const DistanceCode code = CodeOfDistance((token & 0x7FFF) + 1);
            writer.Add(distance.Code(code.symbol), distance.Length(code.symbol));
            if (code.extraBits > 0) writer.Add(code.extraValue, code.extraBits);
        }
        writer.Add(literalLength.Code(endOfBlock), literalLength.Length(endOfBlock));
    }
};

// Size must not exceed storedBlockBytes. Null is fine with size 0, since AddBytes returns before
// copying.
void WriteStoredBlock(BitWriter& writer, const std::uint8_t* bytes, std::size_t size) {
    writer.Add(0, 3);  // not the last block; stored
    writer.AlignToByte();
    // The length, then its complement, each lowest byte first. An empty block has the bytes 00 00
    // FF FF.
    const std::uint32_t lengths = static_cast<std::uint32_t>(size) | static_cast<std::uint32_t>(~size & 0xFFFF) << 16;
    const std::array<std::uint8_t, 4> header{static_cast<std::uint8_t>(lengths), static_cast<std::uint8_t>(lengths >> 8),
                                             static_cast<std::uint8_t>(lengths >> 16), static_cast<std::uint8_t>(lengths >> 24)};
    writer.AddBytes(header.data(), header.size());
    writer.AddBytes(bytes, size);
}

// Each block costs five bytes: the type bits padded to one, and four of lengths. A strip of 196608
// bytes takes four blocks, so 20 bytes more than its data.
std::uint64_t StoredCostInBits(std::size_t size) {
    const std::size_t blocks = std::max<std::size_t>(1, (size + storedBlockBytes - 1) / storedBlockBytes);
    return (size + 5 * blocks) * 8;
}

// One strip's result, filled by one thread. Size counts the filtered bytes, which CombineAdler
// needs.
struct Strip {
    std::vector<std::uint8_t> compressed;
    std::uint32_t adler = 1;
    std::size_t size = 0;
};

// What one thread reuses from strip to strip.
struct StripWorkspace {
    // Resizing keeps the capacity, so later strips of the same size allocate nothing here.
    std::vector<std::uint8_t> filtered;
    std::vector<std::uint32_t> tokens;
    std::vector<std::uint8_t> output;
};

void CompressStrip(const FilteredRows& rows, int firstRow, int rowCount, std::span<const std::size_t> distances,
                   StripWorkspace& workspace, Strip& strip) {
    strip.size = rows.rowBytes * static_cast<std::size_t>(rowCount);
    workspace.filtered.resize(strip.size);
    // Called from several threads at once, for separate row ranges, and expected to fill all
    // strip.size bytes.
    rows.filter(firstRow, rowCount, workspace.filtered.data());
    const std::span<const std::uint8_t> data(workspace.filtered.data(), strip.size);
    // Taken over the uncompressed bytes, as zlib requires, and started from 1 for every strip;
    // CombineAdler takes the extra 1 out again.
    strip.adler = libdeflate_adler32(1, data.data(), data.size());

    Frequencies frequencies;
    // The worst case is all literals, one token a byte.
    workspace.tokens.resize(strip.size);
    const std::span<const std::uint32_t> tokens(workspace.tokens.data(), Tokenize(data, distances, workspace.tokens.data(), frequencies));
    const DynamicBlock block(frequencies);
    // Nothing is longer than 15 bits a byte plus the headers, whatever the tables came to.
    workspace.output.resize(strip.size * 2 + 1024);
    BitWriter writer(workspace.output.data());
    if (block.CostInBits(frequencies) < StoredCostInBits(strip.size)) {
        block.Write(writer, tokens);
        // An empty stored block ends the strip on a whole byte.
        WriteStoredBlock(writer, nullptr, 0);
    } else {
        for (std::size_t offset = 0; offset < strip.size; offset += storedBlockBytes) {
            WriteStoredBlock(writer, data.data() + offset, std::min(storedBlockBytes, strip.size - offset));
        }
    }
    // Size also flushes the writer's last bits into the output, before assign copies from it.
    strip.compressed.assign(workspace.output.begin(), workspace.output.begin() + static_cast<std::ptrdiff_t>(writer.Size()));
}

constexpr std::uint32_t adlerModulus = 65521;

// The checksum of two pieces one after the other, from each piece's own.
std::uint32_t CombineAdler(std::uint32_t first, std::uint32_t second, std::size_t secondSize) {
    // The second piece began at 1 instead of the first's low sum, so each of its bytes left the
    // high sum short by firstLow - 1. For the bytes 97 and 98 the pieces have sums (98, 98) and
    // (99, 99); together low is 98 + 99 - 1 = 196 and high is 98 + 99 + 98 - 1 = 294. Adding the
    // modulus before subtracting keeps the unsigned values from wrapping.
    const std::uint64_t remainder = secondSize % adlerModulus;
    const std::uint64_t firstLow = first & 0xFFFF;
    const std::uint64_t low = (firstLow + (second & 0xFFFF) + adlerModulus - 1) % adlerModulus;
    const std::uint64_t high =
        ((first >> 16) + (second >> 16) + remainder * firstLow + adlerModulus - remainder) % adlerModulus;
    return static_cast<std::uint32_t>(high << 16 | low);
}

}  // namespace

// Appends to out and leaves it untouched if a strip fails, since nothing is added until all
// threads are done. A threadCount of zero or less means one per hardware thread.
void RowDeflater::AppendZlibStream(const FilteredRows& rows, std::vector<std::uint8_t>& out, int threadCount) {
    // Repeats are looked for one byte back, one pixel back and one row back. Tokenize relies on
    // the ascending order.
    std::array<std::size_t, 3> candidates{1, static_cast<std::size_t>(rows.pixelBytes), rows.rowBytes};
    std::sort(candidates.begin(), candidates.end());
    std::vector<std::size_t> distances;
    for (const std::size_t distance : candidates) {
        // Equal candidates are kept once and a row longer than the window is dropped. Distance 1
        // always remains, so the list is never empty.
        if (distance >= 1 && distance <= farthestDistance && (distances.empty() || distances.back() != distance)) distances.push_back(distance);
    }

    // At least one whole row a strip, however long. Rows of 4320 bytes give 45 a strip, so 1920
    // rows make 43 strips, the last one shorter.
    const int rowsPerStrip = static_cast<int>(std::max<std::size_t>(1, stripBytes / std::max<std::size_t>(1, rows.rowBytes)));
    const int stripCount = (rows.rowCount + rowsPerStrip - 1) / rowsPerStrip;
    std::vector<Strip> strips(static_cast<std::size_t>(stripCount));
    if (threadCount <= 0) threadCount = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which the lower bound lifts to 1. Without the inner max,
    // a picture of no rows would put the upper bound below the lower, which clamp does not allow.
    threadCount = std::clamp(threadCount, 1, std::min(largestThreadCount, std::max(1, stripCount)));

    std::atomic<int> nextStrip{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            StripWorkspace workspace;
            // The atomic increment hands each index to exactly one thread, so the strips need no
            // lock.
            for (int index = nextStrip++; index < stripCount; index = nextStrip++) {
                const int firstRow = index * rowsPerStrip;
                CompressStrip(rows, firstRow, std::min(rowsPerStrip, rows.rowCount - firstRow), distances, workspace,
                              strips[static_cast<std::size_t>(index)]);
            }
        } catch (...) {
            // An exception leaving a thread would end the program, so the first is kept for the
            // caller. Moving the counter to the end stops the others after their current strip.
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
            nextStrip = stripCount;
        }
    };
    {
        // The calling thread works too, so one thread starts no helpers. Leaving this scope joins
        // them, and only then may failure and strips be read without a lock.
        std::vector<std::jthread> helpers;
        for (int helper = 1; helper < threadCount; ++helper) helpers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);

    // The zlib header, the final block and the checksum, around the strips.
    std::size_t total = 2 + 2 + 4;
    for (const Strip& strip : strips) total += strip.compressed.size();
    out.reserve(out.size() + total);
    out.insert(out.end(), {0x78, 0x01});  // deflate, 32 KB window, fastest
    std::uint32_t adler = 1;
    // Joined by index, not by which finished first, so the thread count does not change the
    // result.
    for (const Strip& strip : strips) {
        out.insert(out.end(), strip.compressed.begin(), strip.compressed.end());
        adler = CombineAdler(adler, strip.adler, strip.size);
    }
    out.insert(out.end(), {0x03, 0x00});  // the last block: empty, fixed codes
    // Zlib stores the checksum highest byte first, unlike the lengths inside the blocks.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(adler >> shift));
}

}  // namespace pelmora
