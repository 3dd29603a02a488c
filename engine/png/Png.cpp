/*
 * Turns a bottom-up RGBA texture into a PNG held in memory, and can save the result to disk. The
 * filter pass flips the rows, drops alpha if asked and puts a filter byte before each row in a
 * scratch buffer, which libdeflate then compresses onto the end of the output. The length and
 * checksum of the image chunk are filled in last, since neither is known before compression.
 */
#include "engine/png/Png.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace pelmora {
namespace {

// PNG stores its integers most significant byte first: 300 becomes 0, 0, 1, 44.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length counts the data alone, while the checksum covers type and data. `data` must not point
// into `out`, which may move as it grows. The type's closing zero is left out.
void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t crc = libdeflate_crc32(0, out.data() + typeStart, 4 + data.size());
    AppendBigEndian(out, crc);
}

// One row's filter from RGBA source pixels into `channels` bytes per pixel; `above` is the
// row above in the file (zeros for the first). The filter is a template argument so the loop
// has no branch and vectorises.
template <int channels, PngFilter filter>
void FilterRow(const std::uint8_t* source, const std::uint8_t* above, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        for (int channel = 0; channel < channels; ++channel) {
            std::uint8_t prediction = 0;
            // Source pixels stay four bytes apart even when three are written, so Sub looks back 4
            // bytes, not `channels`.
            if constexpr (filter == PngFilter::Sub) prediction = x > 0 ? source[(x - 1) * 4 + channel] : 0;
            if constexpr (filter == PngFilter::Up) prediction = above[x * 4 + channel];
            // The difference wraps modulo 256 and the reader's addition wraps it back: 3 after 250
            // is stored as 9, and 250 + 9 gives 3 again.
            out[x * channels + channel] = static_cast<std::uint8_t>(source[x * 4 + channel] - prediction);
        }
    }
}

// Every output row, top first, each led by its filter type byte, into `rows`.
template <int channels, PngFilter filter>
void FilterImage(const Texture& texture, std::uint8_t* rows) {
    const int width = texture.Width();
    const int height = texture.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    const std::size_t sourceRowBytes = static_cast<std::size_t>(width) * 4;
    // As wide as a source row, not an output row, because FilterRow steps through `above` in RGBA
    // pixels.
    const std::vector<std::uint8_t> zeroRow(sourceRowBytes, 0);
    const std::uint8_t* pixels = texture.Pixels().data();
    for (int outputRow = 0; outputRow < height; ++outputRow) {
        // PNG rows run top-down; Texture rows run bottom-up.
        const int storedRow = height - 1 - outputRow;
        const std::uint8_t* source = pixels + static_cast<std::size_t>(storedRow) * sourceRowBytes;
        // The row above in the picture lies one row later in memory. With height 3, output row 1
        // is stored row 1 and is predicted from stored row 2.
        const std::uint8_t* above = outputRow > 0 ? source + sourceRowBytes : zeroRow.data();
        std::uint8_t* out = rows + static_cast<std::size_t>(outputRow) * (rowBytes + 1);
        out[0] = static_cast<std::uint8_t>(filter);
        FilterRow<channels, filter>(source, above, width, out + 1);
    }
}

template <int channels>
void FilterImage(const Texture& texture, PngFilter filter, std::uint8_t* rows) {
    switch (filter) {
    case PngFilter::None: return FilterImage<channels, PngFilter::None>(texture, rows);
    case PngFilter::Sub: return FilterImage<channels, PngFilter::Sub>(texture, rows);
    case PngFilter::Up: return FilterImage<channels, PngFilter::Up>(texture, rows);
    }
}

void AppendZlibStream(const Texture& texture, const PngSettings& settings, std::size_t rowBytes,
                      std::vector<std::uint8_t>& out) {
    // rowBytes already includes the filter byte, so this is the exact size FilterImage fills.
    const std::size_t filteredSize = rowBytes * static_cast<std::size_t>(texture.Height());
    // Left uninitialised: every byte is written by the filter pass.
    const std::unique_ptr<std::uint8_t[]> filtered(new std::uint8_t[filteredSize]);
    if (settings.channels == PngChannels::Rgba) {
        FilterImage<4>(texture, settings.filter, filtered.get());
    } else {
        FilterImage<3>(texture, settings.filter, filtered.get());
    }
    // libdeflate returns null for a level it does not know, which would be reported below as lack
    // of memory; clamping prevents that.
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(std::clamp(settings.compressionLevel, 0, 12)), &libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    const std::size_t start = out.size();
    // The bound is the largest size this input can compress to, so the call cannot run out of
    // room; the unused tail is cut off afterwards.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize);
    out.resize(start + bound);
    const std::size_t compressedSize =
        libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredSize, out.data() + start, bound);
    out.resize(start + compressedSize);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture, const PngSettings& settings) {
    const int channels = settings.channels == PngChannels::Rgba ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * channels + 1;

    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(texture.Width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(texture.Height()));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then the compression, filter and interlace
    // methods, all zero.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});

    std::vector<std::uint8_t> png(pngSignature.begin(), pngSignature.end());
    AppendChunk(png, "IHDR", header);
    // The image data is compressed straight into its chunk, so the file is never copied.
    const std::size_t lengthAt = png.size();
    // Leaves room for the chunk's length and type. Offsets are kept rather than pointers, because
    // the vector may move while the stream is appended.
    png.resize(lengthAt + 8);
    AppendZlibStream(texture, settings, rowBytes, png);
    const std::size_t compressedSize = png.size() - lengthAt - 8;
    const std::uint32_t length = static_cast<std::uint32_t>(compressedSize);
    for (int i = 0; i < 4; ++i) png[lengthAt + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    std::memcpy(png.data() + lengthAt + 4, "IDAT", 4);
    AppendBigEndian(png, libdeflate_crc32(0, png.data() + lengthAt + 4, 4 + compressedSize));
    AppendChunk(png, "IEND", {});
    return png;
}

FileWriteResult WritePngFile(const Texture& texture, const std::string& path, const PngSettings& settings) {
    // Refused before the write, so a file already at that path stays as it was.
    if (texture.Width() == 0 || texture.Height() == 0) return {false, "an empty picture has no PNG form: " + path};
    return DurableFile::Replace(path, EncodePng(texture, settings));
}

}  // namespace pelmora
