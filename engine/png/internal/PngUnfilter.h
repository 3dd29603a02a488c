#pragma once
// Undoing PNG's per-row filters, the inner loop of reading an image.

#include <cstddef>
#include <cstdint>

namespace pelmora {

// Rebuilds one row of 8-bit samples from its filtered bytes. `filter` is the row's filter
// type (0 None, 1 Sub, 2 Up, 3 Average, 4 Paeth; the caller refuses others), `prior` the row
// above already rebuilt (zeros for the first row). `out` may be `filtered` itself, not `prior`.
void UnfilterRow(std::uint8_t filter, int bytesPerPixel, const std::uint8_t* filtered, const std::uint8_t* prior,
                 std::uint8_t* out, std::size_t rowBytes);

}  // namespace pelmora
