#include "platform/paint/AreaLock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pelmora {
namespace {

// Byte-map classes; a pixel outside the seed's class stays 0.
constexpr std::uint8_t inClass = 1;
constexpr std::uint8_t filled = 2;

struct SpanSeed {
    int x = 0;
    int y = 0;
};

std::uint8_t Distance(std::uint8_t first, std::uint8_t second) {
    return first > second ? static_cast<std::uint8_t>(first - second) : static_cast<std::uint8_t>(second - first);
}

// Every pixel is compared with the seed exactly once, in one branch-free pass the compiler
// can vectorise, so the fill after it only reads bytes.
std::vector<std::uint8_t> ClassifyAgainstSeed(const Texture& reference, int seedX, int seedY, int threshold) {
    const std::size_t count = static_cast<std::size_t>(reference.Width()) * static_cast<std::size_t>(reference.Height());
    const std::uint8_t* pixels = reference.Pixels().data();
    std::uint8_t seed[4];
    std::memcpy(seed, pixels + (static_cast<std::size_t>(seedY) * reference.Width() + seedX) * 4, 4);
    const auto limit = static_cast<std::uint8_t>(std::clamp(threshold, 0, 255));
    std::vector<std::uint8_t> classes(count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint8_t* pixel = pixels + index * 4;
        // Bitwise on purpose: no branch per channel in the one loop that visits every pixel.
        const auto within = [&](int channel) { return static_cast<unsigned>(Distance(pixel[channel], seed[channel]) <= limit); };
        classes[index] = static_cast<std::uint8_t>(within(0) & within(1) & within(2) & within(3));
    }
    return classes;
}

// The first index in [from, end) whose byte is not `value`, eight bytes at a time where it can.
int EndOfRun(const std::uint8_t* row, int from, int end, std::uint8_t value) {
    const std::uint64_t repeated = 0x0101010101010101ull * value;
    int index = from;
    for (; index + 8 <= end; index += 8) {
        std::uint64_t word;
        std::memcpy(&word, row + index, 8);
        if (word != repeated) break;
    }
    while (index < end && row[index] == value) ++index;
    return index;
}

// The lowest index in [0, from] where a run of `value` that reaches `from` begins.
int StartOfRun(const std::uint8_t* row, int from, std::uint8_t value) {
    const std::uint64_t repeated = 0x0101010101010101ull * value;
    int index = from;
    while (index >= 8) {
        std::uint64_t word;
        std::memcpy(&word, row + index - 8, 8);
        if (word != repeated) break;
        index -= 8;
    }
    while (index > 0 && row[index - 1] == value) --index;
    return index;
}

// Scanline fill: each popped seed widens to its whole run in the row, and the rows above and
// below get one seed per run of in-class pixels under it.
void FillFromSeed(std::vector<std::uint8_t>& classes, int width, int height, int seedX, int seedY) {
    std::vector<SpanSeed> pending{{seedX, seedY}};
    while (!pending.empty()) {
        const SpanSeed next = pending.back();
        pending.pop_back();
        std::uint8_t* row = classes.data() + static_cast<std::size_t>(next.y) * width;
        if (row[next.x] != inClass) continue;
        const int left = StartOfRun(row, next.x, inClass);
        const int right = EndOfRun(row, next.x, width, inClass) - 1;
        std::fill(row + left, row + right + 1, filled);
        for (const int neighbourY : {next.y - 1, next.y + 1}) {
            if (neighbourY < 0 || neighbourY >= height) continue;
            const std::uint8_t* neighbour = classes.data() + static_cast<std::size_t>(neighbourY) * width;
            int x = left;
            while (x <= right) {
                const void* found = std::memchr(neighbour + x, inClass, static_cast<std::size_t>(right + 1 - x));
                if (found == nullptr) break;
                x = static_cast<int>(static_cast<const std::uint8_t*>(found) - neighbour);
                pending.push_back({x, neighbourY});
                x = EndOfRun(neighbour, x, right + 1, inClass);
            }
        }
    }
}

}  // namespace

std::optional<AreaLock> AreaLock::Create(const Texture& reference, int seedX, int seedY, int threshold) {
    const int width = reference.Width(), height = reference.Height();
    if (seedX < 0 || seedY < 0 || seedX >= width || seedY >= height) return std::nullopt;
    std::vector<std::uint8_t> classes = ClassifyAgainstSeed(reference, seedX, seedY, threshold);
    FillFromSeed(classes, width, height, seedX, seedY);
    // Filled pixels become 1, everything else 0.
    for (std::uint8_t& value : classes) value = static_cast<std::uint8_t>(value >> 1);
    return AreaLock(seedX, seedY, PixelRuns(width, height, classes.data()));
}

}  // namespace pelmora
