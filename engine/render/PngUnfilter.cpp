/*
 * Rebuilds the original bytes of one PNG row from its filtered bytes. UnfilterRow turns the pixel
 * size into a template argument, and Unfilter adds back what the filter type predicted from the
 * pixel to the left, the row above or both. Rows have to be taken from the top down, since `prior`
 * is the row above, already rebuilt.
 */
#include "engine/render/PngUnfilter.h"

#include <cstdlib>
#include <cstring>

namespace pelmora {
namespace {

// Picks the neighbour nearest to left + above - upperLeft, with ties going to left, then above, as
// the encoder did. For 50, 60 and 55 the distances are 5, 5 and 0, so it returns 55.
std::uint8_t PaethPredictor(int left, int above, int upperLeft) {
    const int toLeft = std::abs(above - upperLeft);
    const int toAbove = std::abs(left - upperLeft);
    const int toUpperLeft = std::abs(left + above - 2 * upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return static_cast<std::uint8_t>(left);
    if (toAbove <= toUpperLeft) return static_cast<std::uint8_t>(above);
    return static_cast<std::uint8_t>(upperLeft);
}

// The pixel size is a template argument so the inner loops have a fixed stride.
template <int bytesPerPixel>
void Unfilter(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out,
              std::size_t rowBytes) {
    constexpr std::size_t step = bytesPerPixel;
    const std::size_t first = rowBytes < step ? rowBytes : step;
    switch (filter) {
    case 0:
        // In place the bytes are already right, and memcpy may not be given overlapping ranges.
        if (out != filtered) std::memcpy(out, filtered, rowBytes);
        return;
    case 1:
        for (std::size_t i = 0; i < first; ++i) out[i] = filtered[i];
        for (std::size_t i = step; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + out[i - step]);
        return;
    case 2:
        for (std::size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i]);
        return;
    case 3:
        for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i] / 2);
        for (std::size_t i = step; i < rowBytes; ++i) {
            // The sum is taken as int, so it doesn't wrap before halving: 200 and 101 give 150.
            out[i] = static_cast<std::uint8_t>(filtered[i] + (out[i - step] + prior[i]) / 2);
        }
        return;
    case 4:
        // With left and upper left taken as 0, the Paeth choice is always the byte above.
        for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i]);
        for (std::size_t i = step; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(filtered[i] + PaethPredictor(out[i - step], prior[i], prior[i - step]));
        }
        return;
    default: return;
    }
}

}  // namespace

void UnfilterRow(std::uint8_t filter, int bytesPerPixel, const std::uint8_t* filtered, const std::uint8_t* prior,
                 std::uint8_t* out, std::size_t rowBytes) {
    switch (bytesPerPixel) {
    case 1: return Unfilter<1>(filter, filtered, prior, out, rowBytes);
    case 2: return Unfilter<2>(filter, filtered, prior, out, rowBytes);
    case 3: return Unfilter<3>(filter, filtered, prior, out, rowBytes);
    default: return Unfilter<4>(filter, filtered, prior, out, rowBytes);
    }
}

}  // namespace pelmora
