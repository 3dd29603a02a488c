#pragma once
// Writes bit fields lowest bit first, as compressed data packs them, through a 64-bit buffer
// that reaches memory eight bytes at a time. The output needs eight spare bytes past the last
// one written; nothing checks the end, so the caller sizes the output for its worst case.

#include <bit>
#include <cstdint>
#include <cstring>

namespace pelmora {

class BitWriter {
public:
    explicit BitWriter(std::uint8_t* output) : start(output), next(output) {}

    // count <= 32 and bits < 2^count.
    void Add(std::uint32_t bits, int count) {
        buffer |= static_cast<std::uint64_t>(bits) << filled;
        filled += count;
        if (filled >= 32) Flush();
    }

    // Pads with zero bits to the next whole byte.
    void AlignToByte() {
        filled = (filled + 7) & ~7;
        Flush();
    }

    // Whole bytes; the writer must be aligned.
    void AddBytes(const std::uint8_t* bytes, std::size_t count) {
        Flush();
        if (count == 0) return;
        std::memcpy(next, bytes, count);
        next += count;
    }

    // Bytes written so far, a last partial byte included.
    std::size_t Size() {
        Flush();
        return static_cast<std::size_t>(next - start) + (filled > 0 ? 1 : 0);
    }

private:
    void Flush() {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(next, &buffer, sizeof buffer);
        } else {
            for (int byte = 0; byte < 8; ++byte) next[byte] = static_cast<std::uint8_t>(buffer >> (8 * byte));
        }
        const int whole = filled >> 3;
        next += whole;
        buffer = whole == 8 ? 0 : buffer >> (whole * 8);
        filled &= 7;
    }

    std::uint8_t* start;
    std::uint8_t* next;
    std::uint64_t buffer = 0;
    int filled = 0;
};

}  // namespace pelmora
