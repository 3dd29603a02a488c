#pragma once
// Compresses an image's filtered rows into one zlib stream, fast: after PNG filtering, flat
// art is mostly runs and repeats of the pixel to the left or the row above, so only those three
// distances are tried. The rows are cut into strips, each filtered and compressed on its own
// thread into its own block and ended on a whole byte, so the strips simply join.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pelmora {

struct FilteredRows {
    // One filtered row's bytes, its filter type byte included.
    std::size_t rowBytes = 0;
    int rowCount = 0;
    // Bytes per pixel, the distance to the pixel on the left.
    int pixelBytes = 1;
    // Writes rows [firstRow, firstRow + count) into `out`, rowBytes each; called from several
    // threads at once for different rows.
    std::function<void(int firstRow, int count, std::uint8_t* out)> filter;
};

class RowDeflater {
public:
    static constexpr int largestThreadCount = 8;

    // Appends the zlib stream of every row to `out`. threadCount 0: as many as the machine has,
    // up to largestThreadCount.
    static void AppendZlibStream(const FilteredRows& rows, std::vector<std::uint8_t>& out, int threadCount = 0);
};

}  // namespace pelmora
